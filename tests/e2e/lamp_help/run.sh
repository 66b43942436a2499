#!/usr/bin/env bash
# The first lamp's help, once per player: shown on the first lamp, kept as
# shown in the file, and not shown on the lamp of the next start.
#   lamp_help/run.sh LUMORA ASSET_DIR
set -euo pipefail
lumora=$1 assets=$2
dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-lamp-help.XXXXXX")
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
cp "$assets/LUMORA.sqlite" "$data/LUMORA.sqlite"
sqlite3 "$data/LUMORA.sqlite" < "$dir/player.sql"
q() { sqlite3 "$data/LUMORA.sqlite" "$1"; }
play() {  # play SCRIPT
  ( cd "$work" && "$lumora" --headless --asset-dir "$assets" --data-dir "$data" \
      --script "$dir/$1" --seed 28 )
}

[ "$(q "SELECT TutorialComplete FROM M_System;")" = 0 ] || { echo "FAIL the help starts as shown" >&2; exit 1; }
play first_lamp.script
[ "$(q "SELECT TutorialComplete FROM M_System;")" = 1 ] ||
  { echo "FAIL the help was not kept as shown" >&2; exit 1; }
# The bonus is settled away from the record, so that only the flag tells
# the next start that this player has met the lamp.
q "UPDATE D_Game SET BigBonusCount = 0, RegBonusCount = 0, TotalGameCount = 0,
     BonusAfterGameCount = 0 WHERE Idx = 2; DELETE FROM D_BonusHistory;"
play next_lamp.script
