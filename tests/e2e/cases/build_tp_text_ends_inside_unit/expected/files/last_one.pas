unit last_one;
{$I last_one.tpi}
implementation
{$I rest.pas}
end.
