{1:}program errs;begin x:=8;;;
a verbatim string that is long enough to end line ;
y:=2{comment left open end.[:1]
