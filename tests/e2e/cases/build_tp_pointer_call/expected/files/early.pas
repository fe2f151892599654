unit early;
{$I early.tpi}
implementation
procedure first;
begin late(1)end;
end.
