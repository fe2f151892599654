{1:}program across(output);uses alpha,beta;{$ifdef SLOW}{$endif}
{$ifdef SLOW}{$endif}begin bb end.{:1}
