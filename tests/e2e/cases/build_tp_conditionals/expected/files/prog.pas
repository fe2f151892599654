{1:}program cond(output);var k:integer;{$ifdef DEBUG}procedure trace;
begin writeln('trace')end;{$endif}
{$I parta.pas}
{$ifdef DEBUG}{$endif}
{$I partb.pas}
begin one;two end.{:1}
