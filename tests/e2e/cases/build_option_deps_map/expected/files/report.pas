unit report;
{$I report.tpi}
implementation
procedure show;
begin writeln(hits);end;{:4}
end.
