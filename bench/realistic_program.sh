#!/usr/bin/env bash
# Writes a generated literate program of MODULES modules to standard output, shaped like a real
# one rather than like a stress test: every module has a few lines of TeX prose (with Pascal
# inside |...|, a \.{...} string, now and then an index entry), some modules give macro and
# numeric definitions, and the Pascal parts are procedures with comments, single- and
# double-quoted strings and section names, declarations of global variables and their initial
# values. As in a real program, a few section names ("Global variables", "Set initial values",
# the procedures of each part) are continued by hundreds of modules. Every line fits the
# 99-character line buffer. The same MODULES always gives the same text.
#
#   bench/realistic_program.sh MODULES >prog.zuv
set -euo pipefail

modules=${1:?usage: realistic_program.sh MODULES}
case $modules in
  '' | *[!0-9]*) echo "realistic_program.sh: MODULES must be a number" >&2; exit 2 ;;
esac
# Four modules are the fewest that define every section the first one names.
[ "$modules" -eq 1 ] || [ "$modules" -ge 4 ] ||
  { echo "realistic_program.sh: MODULES must be 1 or at least 4" >&2; exit 2; }

exec awk -v modules="$modules" '
# Park and Miller minimal standard generator: exact in the doubles of awk.
function rnd(n) { seed = (seed * 16807) % 2147483647; return int(seed / 2147483647 * n) }
function pick(list, count) { return list[rnd(count) + 1] }
function emit(line) {
  if (length(line) > 98) { print "line too long: " line > "/dev/stderr"; exit 1 }
  print line
}
# Prose of n lines, each wrapped below 80 characters; subject is the Pascal name it talks of.
function prose(n, subject,   line, k, w, word) {
  line = ""
  for (k = 0; k < n * 11; k++) {
    w = rnd(20)
    if (w == 0) word = "|" subject "|"
    else if (w == 1) word = "{\\it " pick(adjectives, nadj) "}"
    else if (w == 2) word = "$" pick(vars, nvars) "+" rnd(10) "$"
    else if (w == 3) word = pick(nouns, nnouns) "."
    else if (w == 4) word = "\\.{" pick(nouns, nnouns) "}"
    else if (w < 9) word = pick(nouns, nnouns)
    else if (w < 13) word = pick(verbs, nverbs)
    else if (w < 16) word = pick(adjectives, nadj)
    else word = pick(small, nsmall)
    if (length(line) + length(word) + 1 > 78) { emit(line); line = word }
    else line = (line == "" ? word : line " " word)
  }
  emit(line ".")
}
# The section of the procedures of part p. Its first words vary, as the names of a real program
# do, so that the names do not come in sorted order; the code word of the part, always four
# letters, keeps any name from being the beginning of another.
function part_name(p) {
  return "Procedures that " verbs[(p * 7) % nverbs + 1] " the " nouns[(p * 11) % nnouns + 1] \
    "s, part " code(p)
}
# The name of module m: four letters, so that the identifiers of a module differ from those of
# every other one in their first seven letters, as the Pascal compiler wants.
function code(m) {
  return substr(consonants, int(m / 500) % 20 + 1, 1) substr(vowels, int(m / 100) % 5 + 1, 1) \
    substr(consonants, int(m / 5) % 20 + 1, 1) substr(vowels, m % 5 + 1, 1)
}
function case_name(m) {
  return "Handle the " pick(adjectives, nadj) " " pick(nouns, nnouns) " of kind " m \
    " at position |i|"
}
function procedure_module(m,   name, limit, calls) {
  name = code(m) "_scan_" pick(nouns, nnouns)
  emit("@ The procedure |" name "| " pick(verbs, nverbs) " the " pick(nouns, nnouns) \
    " that begins at |loc|.")
  prose(3 + rnd(4), name)
  limit = code(m) "_max_" pick(nouns, nnouns)
  emit("")
  emit("@d " limit " = " (50 + rnd(200)) " {the longest " pick(nouns, nnouns) " we accept}")
  if (rnd(2) == 0) emit("@d " code(m) "_done == (j > " limit ") {the " pick(nouns, nnouns) " is full}")
  emit("")
  emit("@<" part_name(int(m / 40) + 1) "@>=")
  emit("procedure " name "(var w: integer; limit: integer); {" pick(verbs, nverbs) " a word}")
  emit("var i, j: integer; {indices into the |buffer|}")
  emit("begin i := loc; j := 0; {the first position}")
  emit("while (i < limit) and (buffer[i] <> \" \") do")
  emit("  begin if buffer[i] = \"@@\" then")
  if (m + 2 <= modules) { handled[m + 2] = case_name(m + 2); emit("    @<" handled[m + 2] "@>") }
  else emit("    print_err(\"An at sign in module " m "\")")
  emit("  else begin incr(j); append_char(buffer[i]); {the " pick(nouns, nnouns) " grows}")
  emit("    end;")
  emit("  i := i + 1; {on to the next " pick(nouns, nnouns) "}")
  emit("  end;")
  emit("if j > " limit " then print_err(\"The " pick(nouns, nnouns) " of kind " m " is too long\");")
  if (last_procedure != "") emit("if w < 0 then " last_procedure "(w, limit - 1);")
  emit("w := j; loc := i; {the " pick(adjectives, nadj) " end}")
  emit("end;")
  last_procedure = name
}
function globals_module(m,   c) {
  c = code(m)
  emit("@ The " pick(nouns, nnouns) "s of kind " m " are counted in |" c "_count|, and their " \
    pick(nouns, nnouns) "s")
  emit("are kept in |" c "_table|.")
  prose(1 + rnd(3), c "_table")
  emit("")
  emit("@d " c "_size = " (16 + rnd(64)))
  emit("")
  emit("@<Global variables@>=")
  emit("@!" c "_count: integer; {how many " pick(nouns, nnouns) "s of kind " m " we saw}")
  emit("@!" c "_table: array[0.." c "_size] of integer; {their " pick(nouns, nnouns) "s}")
}
function case_module(m,   name, c) {
  name = m in handled ? handled[m] : case_name(m)
  c = code(m - 1)
  emit("@ When the " pick(nouns, nnouns) " holds an at sign, we " pick(verbs, nverbs) " it and " \
    pick(verbs, nverbs) " the " pick(nouns, nnouns) ".")
  prose(1 + rnd(3), "buffer")
  emit("@^" pick(nouns, nnouns) " of kind " m "@>")
  emit("")
  emit("@<" name "@>=")
  emit("begin print_nl(\"! Misplaced at sign\"); {this is case " m "}")
  emit("print(\047 at \047, i:1); print_ln(\047.\047); incr(error_count);")
  emit("if " c "_count < " c "_size then")
  emit("  begin incr(" c "_count); " c "_table[" c "_count] := i;")
  emit("  end; {the " pick(nouns, nnouns) " is remembered}")
  emit("end")
}
function initial_module(m,   c) {
  if (m - 2 < 5) {
    emit("@ The position in the buffer starts at its beginning.")
    emit("")
    emit("@<Set initial...@>=")
    emit("loc := 0;")
    return
  }
  c = code(m - 2)
  emit("@ Both |" c "_count| and |" c "_table| start empty.")
  prose(1 + rnd(2), c "_count")
  emit("")
  emit("@<Set initial...@>=")
  emit(c "_count := 0;")
  emit("for i := 0 to " c "_size do " c "_table[i] := 0; {no " pick(nouns, nnouns) " yet}")
}
BEGIN {
  seed = 20240517
  nnouns = split("buffer token line word name string module section index table entry " \
    "character number value field record pointer list node stack text chain limit position " \
    "reference pattern switch column page block", nouns, " ")
  nverbs = split("scans reads keeps finds writes moves counts checks puts takes marks skips " \
    "stores compares copies", verbs, " ")
  nadj = split("next current first last empty long short whole open closed new old given " \
    "special plain", adjectives, " ")
  nsmall = split("the a of to in and is that it for as by when this which not we", small, " ")
  nvars = split("i j k n m", vars, " ")
  consonants = "bcdfghjklmnprstvwxyz"
  vowels = "aeiou"
  last_procedure = ""
  parts = int(modules / 40) + 1

  emit("% REALISTIC: a generated literate program of " modules " modules.")
  emit("\\def\\title{REALISTIC}")
  emit("\\font\\tenlogo=logo10")
  emit("")
  emit("@* Introduction.")
  emit("This program reads a text and sorts its words into kinds. It is generated, but it is")
  emit("written as a real program is: each module explains its part first, then gives its")
  emit("definitions and its Pascal text, and the global variables, their initial values and")
  emit("the procedures of each part are collected from many modules.")
  emit("")
  emit("@d banner == \"This is REALISTIC, Version 1.0\" {printed when the program starts}")
  emit("@d incr(#) == #:=#+1 {increase a variable by unity}")
  emit("@d buf_size = 500 {the size of |buffer|}")
  emit("")
  emit("@p")
  emit("program realistic(input, output);")
  if (modules == 1) {
    emit("var @!loc: integer; {where we are}")
    emit("begin loc := 0; print_ln(banner); {nothing else yet}")
    emit("end.")
    exit
  }
  emit("var @<Global variables@>")
  emit("@!buffer: array[0..buf_size] of char; {the current line}")
  emit("@!loc, @!error_count: integer; {where we are and how many errors}")
  for (p = 1; p <= parts; p++) emit("@<" part_name(p) "@>")
  emit("begin @<Set initial values@>;")
  emit("print_ln(banner); loc := 0; error_count := 0;")
  emit("end.")
  for (m = 2; m <= modules; m++) {
    emit("")
    if (m % 40 == 0) {
      emit("@* Part " (m / 40 + 1) ": the " pick(nouns, nnouns) "s of the " pick(adjectives, nadj) \
        " " pick(nouns, nnouns) ".")
      emit("This part " pick(verbs, nverbs) " the " pick(nouns, nnouns) "s.")
      prose(2, "buffer")
      emit("")
      emit("@<" part_name(m / 40 + 1) "@>=")
      emit("procedure " code(m) "_start; {nothing to do yet}")
      emit("begin end;")
    } else if (m % 4 == 0) procedure_module(m)
    else if (m % 4 == 1) globals_module(m)
    else if (m % 4 == 2) { if (m in handled) case_module(m); else globals_module(m) }
    else initial_module(m)
  }
}'
