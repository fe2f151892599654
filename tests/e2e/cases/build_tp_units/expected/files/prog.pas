{1:}program units(output);uses dos,counter,presentation;
begin add(3);show;beep end.{:1}
