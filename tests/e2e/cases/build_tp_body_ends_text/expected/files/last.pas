unit last;
{$I last.tpi}
implementation
procedure bump;begin n:=n+1;end;begin begin n:=0;end;case n of 0:bump;
end;end.{:1}
