unit counter;
{$I counter.tpi}
implementation
procedure add(n:integer);
begin total:=total+n end;procedure clearall;begin total:=0 end;
begin clearall;
end.
