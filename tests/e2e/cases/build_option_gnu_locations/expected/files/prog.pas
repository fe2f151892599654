{1:}program prog(output);uses counter,report;{2:}
begin bump;bump;show;end.{:1}
