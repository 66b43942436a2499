#!/usr/bin/env bash
# The console and the data folder's log file show the game's debug lines only
# with --verbose, and its other lines always:
#   verbose_log.sh LUMORA ASSET_DIR
set -uo pipefail
lumora=$1 assets=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-verbose.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'wait 0.5\nquit\n' > "$work/title.script"
# A line the advertising service writes when the title starts.
line='バナーインスタンスの生成する'
run() {  # run NAME [OPTION]
  mkdir -p "$work/$1"
  "$lumora" --headless --seed 1 --asset-dir "$assets" --data-dir "$work/$1" \
    --script "$work/title.script" "${@:2}" > "$work/$1.out" 2>&1
}
run quiet || { echo "the plain run failed" >&2; cat "$work/quiet.out" >&2; exit 1; }
run loud --verbose || { echo "the verbose run failed" >&2; cat "$work/loud.out" >&2; exit 1; }
if grep -q "$line" "$work/quiet.out"; then
  echo "a run without --verbose printed the debug log" >&2
  exit 1
fi
grep -q "$line" "$work/loud.out" || { echo "--verbose printed no debug line" >&2; exit 1; }
for run in quiet loud; do
  grep -q 'INFO  assets from' "$work/$run/lumora.log" ||
    { echo "the $run run's log file lacks its start-up line" >&2; cat "$work/$run/lumora.log" >&2; exit 1; }
done
if grep -q "$line" "$work/quiet/lumora.log"; then
  echo "a run without --verbose wrote the debug log to its file" >&2
  exit 1
fi
grep -q "DEBUG .*$line" "$work/loud/lumora.log" || { echo "--verbose wrote no debug line to the file" >&2; exit 1; }
