unit beta;
{$I beta.tpi}
implementation
{$ifdef SLOW}procedure bb;{$endif}
{$ifdef SLOW}begin aa end;{$endif}
end.
