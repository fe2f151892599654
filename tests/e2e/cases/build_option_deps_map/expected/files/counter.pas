unit counter;
{$I counter.tpi}
implementation
procedure bump;{3:}
begin hits:=hits+2*1;end;{:3}begin hits:=0;{:2}{4:}
end.
