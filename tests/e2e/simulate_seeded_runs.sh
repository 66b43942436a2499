#!/usr/bin/env bash
# `lumora simulate` prints the figures an earlier build printed for the same
# setting, seed and number of games (every setting; a single game, a few, and
# runs past a million), compared as JSON: simulate_seeded_runs.sh LUMORA RUNS
# RUNS holds pairs of lines: the options, then the line they printed.
set -uo pipefail
lumora=$(realpath "$1") runs=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-simulate.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
same_json='import json, sys; sys.exit(json.loads(sys.argv[1]) != json.loads(sys.argv[2]))'
failed=0 checked=0
while read -r options && read -r recorded; do
  # shellcheck disable=SC2086 # the options are words
  printed=$("$lumora" simulate $options)
  if ! python3 -c "$same_json" "$recorded" "$printed"; then
    printf 'FAIL simulate %s\n  recorded %s\n  printed  %s\n' "$options" "$recorded" "$printed" >&2
    failed=1
  fi
  checked=$((checked + 1))
done < "$runs"
[ "$checked" -gt 0 ] || { echo "no runs in $runs" >&2; exit 1; }
exit $failed
