prog.tex prog.d: prog.pch prog.zuv prog.chg extra.pch extra.zuv
prog.pch:
prog.zuv:
prog.chg:
extra.pch:
extra.zuv:
