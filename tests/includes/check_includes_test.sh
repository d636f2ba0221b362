#!/usr/bin/env bash
# The include-direction check on a copy of the programs' code: the copy as it
# is passes; each planted include that goes up or sideways makes it fail and
# is named in its report. Usage: check_includes_test.sh SOURCE_DIR
set -euo pipefail
SRC="$1"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/lq8-includes.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
cp -r "$SRC/platform" "$SRC/classes" "$SRC/resources" "$SRC/lq8" "$SRC/lq_8" "$WORK/"
CHECK="$SRC/scripts/check_includes.sh"

fail=0
if ! out="$("$CHECK" "$WORK")"; then
  echo "the unchanged copy fails the check:"
  echo "$out"
  fail=1
fi

# file to plant into | header it includes | what the report must say
cases=(
  "platform/gfx/bitmap.h|platform/win/core/window.h|gfx includes \"platform/win/core/window.h\" of win_core"
  "platform/util/utf8.cpp|platform/gfx/bitmap.h|util includes \"platform/gfx/bitmap.h\" of gfx"
  "platform/bgi/draw.cpp|platform/win/core/gdi.h|bgi includes \"platform/win/core/gdi.h\" of win_core"
  "classes/bpf.cpp|platform/host/screen.h|classes includes \"platform/host/screen.h\" of host"
  "classes/spectrum.h|classes/win/bmp.h|classes includes \"classes/win/bmp.h\" of classes_win"
  "lq_8/putscr1.cpp|lq8/val.h|lq_8lab includes \"lq8/val.h\" of lq8core"
  "lq_8/menu.cpp|lq_8/putscr1.h|lq_8kit includes \"lq_8/putscr1.h\" of lq_8lab"
  "lq8/spectr.cpp|lq8/graph.h|lq8core includes \"lq8/graph.h\" of lq8win"
  "lq8/val.cpp|platform/win/ui/msgbox.h|lq8core includes \"platform/win/ui/msgbox.h\" of win_ui"
  "resources/menus.cpp|lq8/w_main.h|resources includes \"lq8/w_main.h\" of lq8win"
  "platform/win/core/window.h|platform/win/ui/dialog.h|win_core includes \"platform/win/ui/dialog.h\" of win_ui"
  "platform/host/screen.cpp|tests/support/picture.h|belongs to no layer"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file header expected <<<"$entry"
  rm -rf "$WORK/case" && mkdir "$WORK/case" && cp -r "$WORK"/{platform,classes,resources,lq8,lq_8} "$WORK/case/"
  mkdir -p "$(dirname "$WORK/case/$file")"
  echo "#include \"$header\"" >>"$WORK/case/$file"
  if out="$("$CHECK" "$WORK/case")"; then
    echo "planted include of $header in $file passes the check"
    fail=1
  elif [[ "$out" != *"$file:"*"$expected"* ]]; then
    echo "planted include of $header in $file: report does not say \"$expected\":"
    echo "$out"
    fail=1
  fi
done
exit $fail
