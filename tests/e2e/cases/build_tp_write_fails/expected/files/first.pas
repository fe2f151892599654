unit first;
{$I first.tpi}
implementation
end.
