unit early;
{$I early.tpi}
implementation
end.
