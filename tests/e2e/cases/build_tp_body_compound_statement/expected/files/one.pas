unit one;
{$I one.tpi}
implementation
procedure bump;
begin n:=n+1;end;begin begin n:=0;end;
end.
