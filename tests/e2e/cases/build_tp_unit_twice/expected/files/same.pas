unit same;
{$I same.tpi}
implementation
procedure two;
begin end;
end.
