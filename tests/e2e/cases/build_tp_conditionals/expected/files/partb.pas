procedure two;begin k:=2 end;
