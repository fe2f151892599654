unit two;
{$I two.tpi}
implementation
function twice(x:integer):integer;begin twice:=2*x;end;
procedure show;
begin writeln(twice(n));end;
end.
