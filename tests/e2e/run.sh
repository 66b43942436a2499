#!/usr/bin/env bash
# Runs one end-to-end script of the real game, headless, in a fresh data folder:
#   run.sh LUMORA ASSET_DIR CASE_DIR NAME
# Optional files next to NAME.script:
#   NAME.player     the name of a player file in tests/fixtures to start from
#   NAME.seed.sql   SQL applied first to a fresh copy of the packaged database,
#                   or to the player file when there is one
#   NAME.args       extra options for lumora (one line)
#   NAME.restart    a script for a second run in the same folder after the first
#                   ends: the player's next start
#   NAME.check.sql  one query per line, each must print 1 after the run(s)
set -euo pipefail
lumora=$1 assets=$2 dir=$3 name=$4
data=$(mktemp -d "${TMPDIR:-/tmp}/lumora-e2e-$name.XXXXXX")
trap 'rm -rf "$data"' EXIT

if [ -f "$dir/$name.player" ]; then
  cp "$dir/../fixtures/$(cat "$dir/$name.player")" "$data/LUMORA.sqlite"
elif [ -f "$dir/$name.seed.sql" ]; then
  cp "$assets/LUMORA.sqlite" "$data/LUMORA.sqlite"
fi
if [ -f "$dir/$name.seed.sql" ]; then
  sqlite3 "$data/LUMORA.sqlite" < "$dir/$name.seed.sql"
fi
args=()
if [ -f "$dir/$name.args" ]; then
  read -r -a args < "$dir/$name.args"
fi

( cd "$data" && "$lumora" --headless --asset-dir "$assets" --data-dir "$data" \
    --script "$dir/$name.script" "${args[@]}" )
if [ -f "$dir/$name.restart" ]; then
  ( cd "$data" && "$lumora" --headless --asset-dir "$assets" --data-dir "$data" \
      --script "$dir/$name.restart" "${args[@]}" )
fi

if [ -f "$dir/$name.check.sql" ]; then
  failed=0
  while IFS= read -r query; do
    case "$query" in ''|--*) continue ;; esac
    result=$(sqlite3 "$data/LUMORA.sqlite" "$query")
    if [ "$result" != "1" ]; then
      echo "check failed ($result): $query" >&2
      failed=1
    fi
  done < "$dir/$name.check.sql"
  exit $failed
fi
