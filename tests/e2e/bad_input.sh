#!/usr/bin/env bash
# Bad input gets a clear message and a clean exit, and the player's data is
# left as it was; help and version end at once:  bad_input.sh LUMORA ASSET_DIR
set -uo pipefail
lumora=$1 assets=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-bad-input.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
expect() {  # expect NAME STATUS PATTERN -- COMMAND...
  local name=$1 status=$2 pattern=$3
  shift 4
  "$@" > "$work/out" 2>&1
  local got=$?
  if [ "$got" != "$status" ] || ! grep -q -- "$pattern" "$work/out"; then
    echo "FAIL $name: status $got (wanted $status), output:" >&2
    tail -5 "$work/out" >&2
    failed=1
  fi
}
printf 'wait 0.1\n' > "$work/short.script"

expect "unknown argument" 2 "not expected: --frobnicate" -- "$lumora" --frobnicate
expect "bad screen size" 2 "--screen: needs WIDTHxHEIGHT" -- "$lumora" --screen 12by34
expect "bad ads mode" 2 "--ads: sometimes not in" -- "$lumora" --ads sometimes
expect "negative seed" 2 "--seed: needs a non-negative" -- "$lumora" --seed -1
expect "setting out of range" 2 "--settei: Value 7 not in range 1 to 6" -- \
  "$lumora" simulate --settei 7 --games 5
expect "simulation without games" 2 "--games is required" -- "$lumora" simulate --settei 3
expect "game option on a simulation" 2 "simulate excludes --headless" -- \
  "$lumora" --headless simulate --settei 3 --games 5
# Option values out of bounds: each refused before anything runs.
while IFS='|' read -r name pattern args; do
  eval "set -- $args"
  expect "$name" 2 "$pattern" -- "$lumora" "$@"
done <<'EOF_BOUNDS'
empty data folder|--data-dir: needs a folder, not an empty name|--data-dir ""
empty asset folder|--asset-dir: needs a folder, not an empty name|--asset-dir "" --headless
setting level too high|--level: Value 99999999 not in range 1 to 5|simulate --setting-draw --level 99999999 --plays 5
negative setting level|--level: Value -5 not in range 1 to 5|simulate --setting-draw --level -5 --plays 5
games past the maximum|--games: Value 99999999999 not in range 1 to 1000000000|simulate --settei 3 --games 99999999999
draws past the maximum|--plays: Value 99999999999 not in range 1 to 1000000000|simulate --setting-draw --level 2 --plays 99999999999
value given to a flag|--verbose takes no value|--verbose=3
value given to a simulation flag|--video takes no value|simulate --setting-draw --level 2 --plays 3 --video=1
EOF_BOUNDS
expect "help after other options" 0 "Usage: lumora" -- "$lumora" --headless --help
expect "version" 0 "^lumora [0-9]" -- "$lumora" --version
# No display at all: an error at once, not a game running where nobody sees
# it. A desktop binary only; the node build the page's tests run has no window.
if [ "$(head -c 4 "$lumora")" = "$(printf '\177ELF')" ]; then
  expect "no display" 1 "no display to open the window on" -- \
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    "$lumora" --asset-dir "$assets" --data-dir "$work/data0"
fi
expect "missing assets" 1 "database is missing" -- \
  "$lumora" --headless --asset-dir "$work/no-assets" --data-dir "$work/data1" --script "$work/short.script"

mkdir -p "$work/data2"
printf 'this is not a database' > "$work/data2/LUMORA.sqlite"
cp "$work/data2/LUMORA.sqlite" "$work/before"
expect "damaged database" 1 "not a database" -- \
  "$lumora" --headless --asset-dir "$assets" --data-dir "$work/data2" --script "$work/short.script"
if ! cmp -s "$work/before" "$work/data2/LUMORA.sqlite"; then
  echo "FAIL damaged database: the file was changed" >&2
  failed=1
fi

# A file that lacks a table or column the game reads stops the game at once,
# with its path, before anything is written.
damage=("DROP TABLE M_Reel;" "ALTER TABLE D_Setting DROP COLUMN ChangeRate;"
        "ALTER TABLE D_History DROP COLUMN MaxComboCount;")
for i in "${!damage[@]}"; do
  mkdir -p "$work/schema$i"
  cp "$assets/LUMORA.sqlite" "$work/schema$i/LUMORA.sqlite"
  sqlite3 "$work/schema$i/LUMORA.sqlite" "${damage[$i]}"
  cp "$work/schema$i/LUMORA.sqlite" "$work/schema$i.before"
  expect "damaged schema: ${damage[$i]}" 1 "$work/schema$i/LUMORA.sqlite is damaged" -- \
    "$lumora" --headless --asset-dir "$assets" --data-dir "$work/schema$i" --script "$work/short.script"
  if ! cmp -s "$work/schema$i.before" "$work/schema$i/LUMORA.sqlite" ||
     [ -n "$(ls "$work/schema$i" | grep -v '^LUMORA.sqlite$')" ]; then
    echo "FAIL damaged schema: ${damage[$i]}: the data folder was written" >&2
    failed=1
  fi
done

# Every asset the game needs is checked against the asset tool's list before
# play: an empty asset folder beside a player's file, a missing picture and
# a sound cut short are each named, and the game stops.
mkdir -p "$work/data6" "$work/empty-assets"
cp "$assets/LUMORA.sqlite" "$work/data6/LUMORA.sqlite"
expect "empty asset folder" 1 "$work/empty-assets/assets.list is missing" -- \
  "$lumora" --headless --asset-dir "$work/empty-assets" --data-dir "$work/data6" --script "$work/short.script"
cp -r "$assets" "$work/damaged-assets"
rm "$work/damaged-assets/Images/UI/Star.png"
head -c 1000 "$assets/Audio/SE/se_cash.ogg" > "$work/damaged-assets/Audio/SE/se_cash.ogg"
expect "missing picture" 1 "damaged-assets/Images/UI/Star.png is missing" -- \
  "$lumora" --headless --asset-dir "$work/damaged-assets" --data-dir "$work/data6" --script "$work/short.script"
expect "sound cut short" 1 "damaged-assets/Audio/SE/se_cash.ogg is cut short" -- \
  "$lumora" --headless --asset-dir "$work/damaged-assets" --data-dir "$work/data6" --script "$work/short.script"

# A script is read only from a regular file of bounded size.
expect "endless script" 1 "/dev/zero is not a regular file" -- \
  "$lumora" --headless --asset-dir "$assets" --data-dir "$work/data4" --script /dev/zero
head -c 5000000 /dev/zero | tr '\0' '#' > "$work/huge.script"
expect "oversized script" 1 "is larger than 4 MB" -- \
  "$lumora" --headless --asset-dir "$assets" --data-dir "$work/data4" --script "$work/huge.script"

# Script lines the game cannot carry out fail their line: a wait past an
# hour of game time, a screenshot that does not reach the disk or would need
# a folder made.
printf 'wait 1e308\n' > "$work/endless_wait.script"
expect "endless wait" 1 "wait is at most 3600 seconds" -- \
  "$lumora" --headless --asset-dir "$assets" --data-dir "$work/data5" --script "$work/endless_wait.script"
if [ -e /dev/full ]; then
  printf 'wait 0.1\nscreenshot /dev/full\n' > "$work/full.script"
  expect "screenshot to a full disk" 1 "script:2: cannot write screenshot /dev/full" -- \
    "$lumora" --headless --asset-dir "$assets" --data-dir "$work/data5" --script "$work/full.script"
fi
printf 'wait 0.1\nscreenshot %s/made/up/shot.png\n' "$work" > "$work/folder.script"
expect "screenshot into a missing folder" 1 "script:2: cannot write screenshot" -- \
  "$lumora" --headless --asset-dir "$assets" --data-dir "$work/data5" --script "$work/folder.script"
if [ -e "$work/made" ]; then
  echo "FAIL screenshot into a missing folder: the folder was made" >&2
  failed=1
fi

printf 'tap btnNoSuchThing\n' > "$work/bad.script"
expect "script error" 1 "script:1:" -- \
  "$lumora" --headless --asset-dir "$assets" --data-dir "$work/data3" --script "$work/bad.script"
exit $failed
