{1:}program hello(output);var i:integer;begin for i:=1 to 3 do{2:}
writeln(i:1,' ',2*(i+1),' ',256){:2};end.{:1}
