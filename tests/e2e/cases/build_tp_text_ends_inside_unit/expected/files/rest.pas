{$ifdef EXTRA}procedure tail;begin end;{:1}
{$endif}
