#!/usr/bin/env bash
# Two launches without --seed, each a new player playing the same taps, must
# not play the same games:  unseeded_launches.sh LUMORA ASSET_DIR
set -uo pipefail
lumora=$1 assets=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-unseeded.XXXXXX")
trap 'rm -rf "$work"' EXIT
cat > "$work/play.script" <<'SCRIPT'
wait 0.5
tap btnGameStart
wait 5
repeat 400
key Space
end
quit
SCRIPT

# The saved play's setting, counts of every role, medals and last stops.
fingerprint() {
  sqlite3 "$1/LUMORA.sqlite" "SELECT Settei, CurrentMedal, TotalGameCount, KoyakuA_Count,
    KoyakuB_Count, KoyakuC_Count, KoyakuD_Count, KoyakuE_Count, BigBonusCount, RegBonusCount,
    LastStopL, LastStopC, LastStopR FROM D_Game WHERE Idx = 2"
}

for launch in 1 2; do
  mkdir -p "$work/data$launch"
  if ! (cd "$work" && "$lumora" --headless --asset-dir "$assets" --data-dir "$work/data$launch" \
          --screen 270x480 --script "$work/play.script" > "$work/out$launch" 2>&1); then
    echo "FAIL: launch $launch did not run its script:" >&2
    tail -5 "$work/out$launch" >&2
    exit 1
  fi
done
first=$(fingerprint "$work/data1")
second=$(fingerprint "$work/data2")
if [ -z "$first" ]; then
  echo "FAIL: the first launch saved no play ($first)" >&2
  exit 1
fi
if [ "$first" = "$second" ]; then
  echo "FAIL: both launches played the same games: $first" >&2
  exit 1
fi
echo "launch 1: $first"
echo "launch 2: $second"
