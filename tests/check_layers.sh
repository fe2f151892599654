#!/bin/sh
# Fails when a source file includes a header from a layer above its own. Each line of LAYERS is
# one layer, lowest first; folders on the same line are siblings and may not include each other.
# A file may include headers of its own folder and of any lower layer.
LAYERS='platform
terminal
search
frontend
names
merger progen typeset
docgen'

top=${1:-$(dirname "$0")/..}
cd "$top" || exit 2

rank_of() {
  echo "$LAYERS" | awk -v f="$1" '{ for (i = 1; i <= NF; i++) if ($i == f) { print NR; exit } }'
}

status=0
for folder in $(echo "$LAYERS"); do
  own=$(rank_of "$folder")
  for file in "$folder"/*.cc "$folder"/*.h; do
    [ -f "$file" ] || continue
    sed -n 's/^#include "\([^/"]*\)\/.*".*/\1/p' "$file" | sort -u | while read -r used; do
      [ "$used" = "$folder" ] && continue
      rank=$(rank_of "$used")
      if [ -z "$rank" ]; then
        echo "$file includes from $used/, which is not a known layer"
        echo x
      elif [ "$rank" -ge "$own" ]; then
        echo "$file ($folder) includes from $used/, a layer that is not below it"
        echo x
      fi
    done
  done
done | {
  bad=0
  while read -r line; do
    if [ "$line" = x ]; then bad=1; else echo "$line"; fi
  done
  exit $bad
}
status=$?
[ $status -eq 0 ] && echo "layering: every include goes to the own folder or a lower layer"
exit $status
