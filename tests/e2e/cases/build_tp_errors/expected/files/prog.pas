{1:}program errs(output);uses output;procedure pp;begin end;{$ifdef pp}
{$ifdef ONE}{$ifdef ONE}{$else}{$else}{$endif}begin part end.{:1}
