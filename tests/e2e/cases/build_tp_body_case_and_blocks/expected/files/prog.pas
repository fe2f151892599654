{1:}program c(output);uses one,two;
begin bump;show;end.{:1}
