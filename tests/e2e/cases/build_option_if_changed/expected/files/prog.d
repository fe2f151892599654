prog.pas counter.pas counter.tpi report.pas report.tpi prog.d: prog.pch prog.zuv prog.chg extra.pch extra.zuv
prog.pch:
prog.zuv:
prog.chg:
extra.pch:
extra.zuv:
