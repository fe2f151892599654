{1:}program twice(output);uses same;
;begin one;two end.{:1}
