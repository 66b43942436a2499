#!/usr/bin/env bash
# A cabinet look bought in the shop and chosen in the settings, then the game
# started again: the choice is stored, the settings show it, the play scene
# wears it and the shared picture shows it.
#   look/run.sh LUMORA ASSET_DIR
set -uo pipefail
lumora=$1 assets=$2
dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-look.XXXXXX")
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
cp "$assets/LUMORA.sqlite" "$data/LUMORA.sqlite"
sqlite3 "$data/LUMORA.sqlite" < "$dir/player.sql"

failed=0
fail() {
  echo "FAIL $*" >&2
  failed=1
}
q() { sqlite3 "$data/LUMORA.sqlite" "$1"; }
run() {
  ( cd "$work" && "$lumora" --headless --asset-dir "$assets" --data-dir "$data" \
      --seed 5 --script "$dir/$1" ) || fail "$1 ended with status $?"
}
# The picture an object of a dump shows.
picture() {  # picture DUMP NAME
  python3 - "$work/$1" "$2" << 'PY'
import json, sys
def walk(node):
    if node.get('name') == sys.argv[2]:
        print(node.get('picture', ''))
        sys.exit(0)
    for child in node.get('children', []):
        walk(child)
walk(json.load(open(sys.argv[1]))['root'])
PY
}

run buy_and_choose.script
[ "$(q 'SELECT OpenFlg FROM M_Service WHERE ServiceNo = 10 AND ServiceSubNo = 1')" = 1 ] ||
  fail "the look was not bought"
[ "$(q 'SELECT CurrentGold FROM D_Game WHERE Idx = 1')" = 10000 ] || fail "the price was not paid"
[ "$(q 'SELECT BackGroundDesign FROM D_Setting WHERE Idx = 1')" = 2 ] ||
  fail "the chosen look was not stored"

run after_restart.script
[ "$(picture settings.json imgBackGroundDesign)" = "Images/Looks/2/ReelFrame" ] ||
  fail "the settings show $(picture settings.json imgBackGroundDesign) after the restart"
for part in imgCabinetBody:Panel imgReelBacking:ReelBacking imgReelFrame:ReelFrame; do
  shown=$(picture play.json "${part%%:*}")
  [ "$shown" = "Images/Looks/2/${part#*:}" ] || fail "${part%%:*} shows '$shown' in the play"
done
[ "$(q 'SELECT BackGroundDesign FROM D_Setting WHERE Idx = 1')" = 2 ] ||
  fail "the restart lost the chosen look"
# The cabinet's body beside the credit counter: the crimson of look 2, where
# the standard cabinet is navy.
body=$(python3 "$dir/pixel.py" "$data/image.png" 0.03 0.73) || fail "no shared picture"
case "$body" in
  crimson) ;;
  *) fail "the shared picture's cabinet is $body, not the chosen look's crimson" ;;
esac
exit $failed
