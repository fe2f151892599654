unit one;
{$I one.tpi}
implementation
procedure bump;
begin n:=n+1;end;begin k:=2;case k of 1:n:=10;2:begin n:=0;
if k>1 then begin n:=n+5;end;end;else n:=-1;end;
end.
