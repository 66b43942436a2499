#!/usr/bin/env bash
# A long headless play killed (SIGKILL) at several moments, restarted and
# continued each time, and at last settled, with a kill in the settlement:
#   kill/run.sh LUMORA ASSET_DIR
# After every kill the file must pass integrity_check, the saved play must
# count exactly the bonuses its history lists, and a continue must resume
# from the saved games; the settled play must be in the history once, with
# its gold.
set -uo pipefail
lumora=$1 assets=$2
dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-kill.XXXXXX")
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

# Runs the game on a script and kills it as soon as the script has written
# the marker file (its `dump`), so that each kill lands at a moment the game
# reached, however fast the machine; without a marker the game ends by
# itself. Prints nothing, returns the game's status or 137 when killed.
run() {  # run SCRIPT [MARKER]
  [ -z "${2:-}" ] || rm -f "$2"
  ( cd "$work" && exec "$lumora" --headless --asset-dir "$assets" --data-dir "$data" \
      --script "$1" --seed 11 > "$work/out" 2>&1 ) &
  local pid=$!
  if [ -n "${2:-}" ]; then
    while [ ! -e "$2" ] && kill -0 "$pid" 2> /dev/null; do
      sleep 0.01
    done
    kill -9 "$pid" 2> /dev/null
  fi
  wait "$pid" 2> /dev/null
}

# What must hold whenever the game is gone, killed or not.
check() {  # check WHEN
  local integrity saved
  integrity=$(q "PRAGMA integrity_check;")
  [ "$integrity" = ok ] || fail "$1: integrity_check says $integrity"
  saved=$(q "SELECT count(*) FROM D_Game WHERE Idx = 2;")
  if [ "$saved" = 1 ]; then
    [ "$(q "SELECT (SELECT BigBonusCount + RegBonusCount FROM D_Game WHERE Idx = 2) =
                   (SELECT count(*) FROM D_BonusHistory) AND
                   (SELECT coalesce(max(HistoryNum), 0) FROM D_BonusHistory) =
                   (SELECT count(*) FROM D_BonusHistory);")" = 1 ] ||
      fail "$1: the saved play and its bonus history disagree:" \
        "$(q "SELECT BigBonusCount, RegBonusCount FROM D_Game WHERE Idx = 2;")" \
        "$(q "SELECT group_concat(HistoryNum) FROM D_BonusHistory;")"
  fi
}

# A script that plays on for ever after its first lines, writing the marker
# after PRESSES presses of the start key, which is where it is killed.
play_script() {  # play_script FILE PRESSES FIRST_LINES...
  local file=$1 presses=$2
  shift 2
  { printf 'wait 0.5\n'; printf '%s\n' "$@"
    printf 'repeat %s\nkey Space\nend\ndump %s\n' "$presses" "$work/marker"
    printf 'repeat 40000\nkey Space\nend\nquit\n'; } > "$file"
}

# A new play, killed while its starting medals are still being lent, then
# continues, each killed a different number of games in.
play_script "$work/new.script" 120 "tap btnGameStart" "wait 2"
run "$work/new.script" "$work/marker"
check "a kill in the first play"
for presses in 40 130 75 190; do
  games=$(q "SELECT TotalGameCount FROM D_Game WHERE Idx = 2;")
  if [ -z "$games" ]; then
    fail "no saved play to continue after a kill"
    break
  fi
  # The continue offer, then the play as it was at its last finished game.
  play_script "$work/continue.script" "$presses" "expect-visible objDialog" "tap btnDialogA1" \
    "wait 2" "expect-text txtTotalGameCount $games"
  run "$work/continue.script" "$work/marker"
  if grep -q "^script:" "$work/out"; then
    fail "continue after $games games: $(grep "^script:" "$work/out")"
  fi
  check "a kill after continuing from $games games"
  echo "continued from $games games, killed after $presses presses"
done

# The settlement, killed at moments around it until it has happened once.
# The saved play is given a net gain first, so that gold counted twice or
# lost shows.
q "UPDATE D_Game SET CurrentMedal = CurrentMedal + 7000 WHERE Idx = 2;"
games=$(q "SELECT TotalGameCount FROM D_Game WHERE Idx = 2;")
medals=$(q "SELECT CurrentMedal FROM D_Game WHERE Idx = 2;")
gold=$(q "SELECT CASE WHEN CurrentMedal - 50000 >= 1
                 THEN CAST((CurrentMedal - 50000) * 10 / 70.0 AS INTEGER) * 100 ELSE 0 END
          FROM D_Game WHERE Idx = 2;")
# The settlement's script with the marker after line AT (none for 0).
settle_script() {  # settle_script AT
  local at=$1 n=0 line
  while IFS= read -r line; do
    printf '%s\n' "$line"
    n=$((n + 1))
    [ "$n" != "$at" ] || printf 'dump %s\n' "$work/marker"
  done <<SCRIPT > "$work/settle.script"
wait 0.5
expect-visible objDialog
tap btnDialogA1
wait 2
expect-text txtTotalGameCount $games
tap btnExit
tap btnDialogB2
wait 0.1
wait 0.2
wait 0.3
wait 0.2
wait 0.2
wait 0.2
wait 0.3
expect-visible pnlResult
wait 30
quit
SCRIPT
}
# Killed as the exit is asked, as the settlement is confirmed, and from 0.1
# to 1.5 s of the game's clock after, around the moment the play is settled;
# at last it runs to the end.
for at in 6 7 9 11 12 13 0; do
  [ "$(q "SELECT count(*) FROM D_Game WHERE Idx = 2;")" = 1 ] || break
  settle_script "$at"
  if [ "$at" = 0 ]; then run "$work/settle.script"; else run "$work/settle.script" "$work/marker"; fi
  check "a kill while settling"
  settled=$(q "SELECT count(*) = 0 FROM D_Game WHERE Idx = 2;")
  history=$(q "SELECT TotalGameCount FROM D_History WHERE Idx = 1;")
  echo "settlement killed after line $at: settled $settled"
  if [ "$settled" = 1 ]; then
    [ "$history" = "$games" ] || fail "settled: the history counts $history games, not $games"
  else
    [ "$history" = 0 ] || fail "not settled, yet the history counts $history games"
  fi
done
[ "$(q "SELECT count(*) FROM D_Game WHERE Idx = 2;")" = 0 ] || fail "the play was never settled"
[ "$(q "SELECT TotalGameCount FROM D_History WHERE Idx = 1;")" = "$games" ] ||
  fail "the history does not count the play once"
[ "$(q "SELECT CurrentGold FROM D_Game WHERE Idx = 1;")" = "$gold" ] ||
  fail "gold $(q "SELECT CurrentGold FROM D_Game WHERE Idx = 1;") for $medals medals, not $gold"
echo "$games games, $medals medals, $gold gold"
exit $failed
