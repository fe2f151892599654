prog.pas counter.pas counter.tpi report.pas report.tpi prog.map prog.d: @RUN@/texmf.cnf prog.pch prog.zuv prog.chg extra.pch extra.zuv
@RUN@/texmf.cnf:
prog.pch:
prog.zuv:
prog.chg:
extra.pch:
extra.zuv:
