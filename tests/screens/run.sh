#!/usr/bin/env bash
# Opens every screen headless in a window of the given size and checks the
# dumps: run.sh LUMORA ASSET_DIR CASE_DIR WIDTHxHEIGHT
set -euo pipefail
lumora=$1 assets=$2 dir=$3 size=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-screens-$size.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp "$assets/LUMORA.sqlite" "$work/data/LUMORA.sqlite"
sqlite3 "$work/data/LUMORA.sqlite" < "$dir/every_screen.seed.sql"
( cd "$work" && "$lumora" --headless --seed 7 --screen "$size" --asset-dir "$assets" \
    --data-dir "$work/data" --script "$dir/every_screen.script" > /dev/null )
expected=$(grep -c '^dump ' "$dir/every_screen.script")
found=$(ls "$work"/*.json | wc -l)
if [ "$found" -ne "$expected" ]; then
  echo "$found dumps written, $expected expected" >&2
  exit 1
fi
python3 "$dir/check_dump.py" "${size%x*}" "${size#*x}" "$work"/*.json
