{1:}program b(output);uses one,two;
begin n:=1;bump;show;end.{:1}
