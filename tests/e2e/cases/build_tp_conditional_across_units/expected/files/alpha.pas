unit alpha;
{$I alpha.tpi}
implementation
{$ifdef SLOW}procedure aa;{$endif}
{$ifdef SLOW}begin end;{$endif}
end.
