#!/usr/bin/env bash
# The include-graph check finds a ring of folders, a layer that reaches up and
# SDL below the engine, an include that two roots could mean, and passes a
# sound tree:
#   include_graph_faults.sh CHECK
set -uo pipefail
check=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-include-graph.XXXXXX")
trap 'rm -rf "$work"' EXIT
src=$work/src
mkdir -p "$src/base" "$src/core/a" "$src/core/b" "$src/engine" "$src/game/x"
printf '#pragma once\n' > "$src/base/Log.h"
printf '#include "base/Log.h"\n' > "$src/core/a/A.h"
printf '#include "a/A.h"\n' > "$src/core/b/B.h"
printf '#include "engine/E.h"\n' > "$src/game/x/X.cpp"
printf '#include "base/Log.h"\n#include <SDL.h>\n' > "$src/engine/E.h"
if ! "$check" "$src" 2> "$work/out"; then
  echo "a sound tree was refused:" >&2; cat "$work/out" >&2; exit 1
fi

printf '#include "b/B.h"\n' >> "$src/core/a/A.h"
printf '#include <SDL.h>\n' >> "$src/base/Log.h"
printf '#include "engine/E.h"\n' >> "$src/core/b/B.h"
mkdir -p "$src/game/a"
printf '#pragma once\n' > "$src/game/a/A.h"
mkdir -p "$src/game/b"
printf '#pragma once\n' > "$src/game/b/Other.h"
printf '#include "a/A.h"\n#include "b/B.h"\n' >> "$src/game/x/X.cpp"
"$check" "$src" 2> "$work/out"
status=$?
failed=0
[ "$status" = 1 ] || { echo "status $status, not 1" >&2; failed=1; }
for fault in 'folders include each other in a ring: core/a -> core/b -> core/a' \
             'base/Log.h: base may not include SDL.h' \
             'core/b/B.h: core may not include engine (engine/E.h)' \
             'game/x/X.cpp: "a/A.h" means more than one file (game/a/A.h, core/a/A.h)' \
             'game/x/X.cpp: the folder of "b/B.h" is in more than one root (game, core)'; do
  grep -qF -- "$fault" "$work/out" || { echo "not reported: $fault" >&2; failed=1; }
done
[ "$failed" = 0 ] || cat "$work/out" >&2
exit $failed
