{1:}program calls(output);uses early;
{$F+}procedure late(n:integer);{$F-}begin writeln(n)end;
begin
a_late:=@late;
first end.{:1}
