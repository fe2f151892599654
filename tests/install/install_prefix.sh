#!/bin/sh
# `make install` into a temporary prefix, then the installed programs at work:
#   - run from an unrelated directory on a program that lies in another one, found through
#     ZUVfiles, and on a program in <prefix>/share/texmf/zuv/, found through the built-in path
#     alone; each run gives what the build tree's program gives;
#   - DESTDIR puts the same files below a staging directory;
#   - the manual pages are installed, and clean under `groff -man -ww -z` when groff is present.
#
#   install_prefix.sh SOURCE-DIR BUILD-DIR
set -eu
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/zuvinstall.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

make -s -C "$src" install BUILD="$build" PREFIX="$tmp/prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "make install PREFIX=$tmp/prefix"; }
make -s -C "$src" install BUILD="$build" PREFIX=/usr/local DESTDIR="$tmp/stage" \
  >"$tmp/stage.log" 2>&1 || { cat "$tmp/stage.log"; fail "make install DESTDIR=$tmp/stage"; }
for root in "$tmp/prefix" "$tmp/stage/usr/local"; do
  for p in zuvmerge zuvbuild zuvpress; do
    [ -x "$root/bin/$p" ] || fail "$root/bin/$p is not installed"
    [ -f "$root/share/man/man1/$p.1" ] || fail "$root/share/man/man1/$p.1 is not installed"
  done
done

# The example program in a directory of its own; the runs start in another one, with an
# environment that holds nothing of the programs' settings.
mkdir -p "$tmp/src" "$tmp/elsewhere" "$tmp/tmp"
cp "$src"/examples/primes.pch "$src"/examples/primes.zuv "$src"/examples/primes.chg \
  "$src"/examples/banner.zuv "$tmp/src/"
texmf_zuv="$tmp/prefix/share/texmf/zuv/examples"
mkdir -p "$texmf_zuv"
cp "$tmp/src"/* "$texmf_zuv/"

# run BIN-DIR OUT-DIR SEARCH-PATH PROGRAM MODE: one run from $tmp/elsewhere; an empty
# SEARCH-PATH leaves ZUVfiles unset.
run() {
  mkdir -p "$2"
  (
    cd "$tmp/elsewhere"
    if [ -n "$3" ]; then
      env -i PATH="$PATH" HOME="$tmp" TMPDIR="$tmp/tmp" ZUVfiles="$3" "$1/$4" "$5" primes "$2/"
    else
      env -i PATH="$PATH" HOME="$tmp" TMPDIR="$tmp/tmp" "$1/$4" "$5" primes "$2/"
    fi
  ) >"$2/terminal.txt" 2>&1 || { cat "$2/terminal.txt"; fail "$4 $5 with ZUVfiles=$3"; }
  grep -q "(No errors were found.)" "$2/terminal.txt" || { cat "$2/terminal.txt"; fail "$4 $5"; }
}

for case in "zuvmerge @m" "zuvbuild @t" "zuvpress @w"; do
  set -- $case
  program=$1 mode=$2
  run "$tmp/prefix/bin" "$tmp/installed/$program" "$tmp/src" "$program" "$mode"
  run "$build" "$tmp/built/$program" "$tmp/src" "$program" "$mode"
  run "$tmp/prefix/bin" "$tmp/texmf/$program" "" "$program" "$mode"
  for out in "$tmp/installed/$program" "$tmp/texmf/$program"; do
    for file in "$tmp/built/$program"/primes.*; do
      cmp -s "$file" "$out/${file##*/}" || fail "$out/${file##*/} differs from the build tree's"
    done
  done
done

if command -v groff >/dev/null 2>&1; then
  for p in zuvmerge zuvbuild zuvpress; do
    page="$tmp/prefix/share/man/man1/$p.1"
    warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff fails on $p.1"
    [ -z "$warnings" ] || { echo "$warnings"; fail "groff warns on $p.1"; }
    groff -man -Tascii -P-cbou "$page" 2>/dev/null | grep -q "^NAME" || fail "$p.1 has no NAME section"
  done
else
  echo "groff is not installed: the manual pages were not checked"
fi
echo "installed and run from $tmp/prefix"
