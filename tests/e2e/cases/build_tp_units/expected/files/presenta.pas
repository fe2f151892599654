unit presentation;
{$I presenta.tpi}
implementation
var shown:integer;
procedure show;
begin shown:=total;writeln(shown:width)end;
procedure beep;
External;
end.
