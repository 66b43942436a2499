#!/usr/bin/env bash
# A fatal signal leaves its backtrace in the data folder's log file:
#   crash_report.sh LUMORA ASSET_DIR
set -uo pipefail
lumora=$1 assets=$2
data=$(mktemp -d "${TMPDIR:-/tmp}/lumora-crash.XXXXXX")
trap 'rm -rf "$data"' EXIT
printf 'wait 3600\nquit\n' > "$data/long.script"
"$lumora" --headless --asset-dir "$assets" --data-dir "$data" --script "$data/long.script" \
  > /dev/null 2> "$data/stderr" &
pid=$!
for _ in $(seq 1 100); do
  grep -q 'assets from' "$data/stderr" 2>/dev/null && break
  sleep 0.1
done
kill -SEGV "$pid"
wait "$pid"
status=$?
if [ "$status" -ne 139 ]; then
  echo "the game ended with status $status, not by its signal" >&2
  exit 1
fi
grep -q 'fatal signal 11; backtrace' "$data/lumora.log" || {
  echo "no backtrace in the log file:" >&2; cat "$data/lumora.log" "$data/stderr" >&2; exit 1; }
grep -q 'lumora' "$data/lumora.log" || { echo "the backtrace names no frame of the game" >&2; exit 1; }
