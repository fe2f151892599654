{$ifdef DEBUG}procedure one;begin{$ifdef EXTRA}writeln('extra');{$else}
trace;{$endif}end;{$endif}
