out/prog.chg out/prog.zuv out/merge.d: prog.pch prog.zuv prog.chg extra.pch extra.zuv
prog.pch:
prog.zuv:
prog.chg:
extra.pch:
extra.zuv:
