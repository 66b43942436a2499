#!/usr/bin/env bash
# Files in the data folder that are not what they seem:
#   damaged_files.sh LUMORA ASSET_DIR
# A damaged save with a last good copy: the damaged file is kept untouched,
# the copy restored, the player told in a dialog. A save of a newer version
# and special files (FIFOs) stop the game or are skipped, and never hang it.
set -uo pipefail
lumora=$1 assets=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-damaged.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL $*" >&2
  failed=1
}
# A hang is a failure, not a test that never ends.
game() {  # game DATA_DIR SCRIPT
  timeout 60 "$lumora" --headless --asset-dir "$assets" --data-dir "$1" --script "$2" --seed 3 \
    > "$work/out" 2>&1
}
q() { sqlite3 "$1" "$2"; }

cat > "$work/start.script" <<SCRIPT
wait 1
quit
SCRIPT

# A first start keeps a good copy; the player then earns gold, and the file
# is damaged by hand: a page of the reel strips zeroed.
data=$work/restore
game "$data" "$work/start.script" || fail "first start: status $?: $(tail -3 "$work/out")"
[ -f "$data/LUMORA.sqlite.last-good" ] || fail "a first start keeps no good copy"
q "$data/LUMORA.sqlite" "UPDATE D_Game SET CurrentGold = 777 WHERE Idx = 1;"
page=$(q "$data/LUMORA.sqlite" "SELECT rootpage FROM sqlite_master WHERE name = 'M_Reel';")
size=$(q "$data/LUMORA.sqlite" "PRAGMA page_size;")
dd if=/dev/zero of="$data/LUMORA.sqlite" bs="$size" seek=$((page - 1)) count=1 conv=notrunc 2> /dev/null
cp "$data/LUMORA.sqlite" "$work/damaged"
cat > "$work/restore.script" <<SCRIPT
wait 1
expect-visible objDialog
dump $work/restore.json
tap btnDialogA1
wait 0.5
expect-hidden objDialog
quit
SCRIPT
game "$data" "$work/restore.script" || fail "restoring: status $?: $(tail -3 "$work/out")"
kept=$(ls "$data" | grep '^LUMORA.sqlite.damaged-[0-9]\{8\}-[0-9]\{6\}$')
if [ -z "$kept" ]; then
  fail "the damaged file was not kept: $(ls "$data")"
else
  cmp -s "$work/damaged" "$data/$kept" || fail "the kept damaged file was written to"
  grep -q "${kept#LUMORA.sqlite.damaged-}" "$work/restore.json" || fail "the dialog does not name $kept"
fi
grep -q "セーブデータが壊れていた" "$work/restore.json" || fail "no dialog about the restored save"
[ "$(q "$data/LUMORA.sqlite" "PRAGMA quick_check;")" = ok ] || fail "the restored file is damaged"
[ "$(q "$data/LUMORA.sqlite" "SELECT CurrentGold FROM D_Game WHERE Idx = 1;")" = 0 ] ||
  fail "the restored file is not the last good copy"
grep -q "was damaged" "$data/lumora.log" || fail "the log does not tell of the damage"

# A save made by a newer version: nothing is written, not even the log.
data=$work/newer
game "$data" "$work/start.script"
q "$data/LUMORA.sqlite" "UPDATE M_System SET DbVersion = DbVersion + 1;"
rm -f "$data/lumora.log"
cp "$data/LUMORA.sqlite" "$work/newer.before"
game "$data" "$work/start.script"
status=$?
[ "$status" = 1 ] || fail "a newer save: status $status, not 1"
grep -q "$data/LUMORA.sqlite was made by a newer version of LUMORA" "$work/out" ||
  fail "a newer save: $(tail -2 "$work/out")"
cmp -s "$work/newer.before" "$data/LUMORA.sqlite" || fail "a newer save was written to"
[ ! -e "$data/lumora.log" ] || fail "a newer save: the log was written beside it"

# FIFOs in the data folder: the database stops the game naming it, the
# preferences and the log are skipped with a warning.
for name in LUMORA.sqlite preferences.txt lumora.log; do
  data=$work/fifo-$name
  mkdir -p "$data"
  mkfifo "$data/$name"
  game "$data" "$work/start.script"
  status=$?
  if [ "$name" = LUMORA.sqlite ]; then
    [ "$status" = 1 ] && grep -q "$data/$name is not a regular file" "$work/out" ||
      fail "a FIFO as $name: status $status: $(tail -2 "$work/out")"
  else
    [ "$status" = 0 ] && grep -q "WARN.*$name.*not a regular file" "$work/out" ||
      fail "a FIFO as $name: status $status: $(tail -2 "$work/out")"
  fi
  [ -p "$data/$name" ] || fail "the FIFO $name was replaced"
done
exit $failed
