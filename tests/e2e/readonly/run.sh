#!/usr/bin/env bash
# A data folder that turns read-only: the play goes on, the player is told
# once that it cannot be saved, and the file is as it was before the play.
#   readonly/run.sh LUMORA ASSET_DIR
# The folder is made read-only with a bind mount in a mount namespace of
# its own (a user namespace when not root), so even root cannot write it.
# Where namespaces are not allowed the test is skipped (status 77).
set -uo pipefail
lumora=$1 assets=$2 dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-readonly.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp "$assets/LUMORA.sqlite" "$work/data/LUMORA.sqlite"
sqlite3 "$work/data/LUMORA.sqlite" < "$dir/player.sql"
cp "$work/data/LUMORA.sqlite" "$work/before"

namespace=(unshare --mount)
[ "$(id -u)" = 0 ] || namespace=(unshare --user --map-root-user --mount)
if ! "${namespace[@]}" true 2> /dev/null; then
  echo "mount namespaces are not allowed here; skipped"
  exit 77
fi
# shellcheck disable=SC2016
"${namespace[@]}" bash -c '
  set -e
  mount --bind "$1" "$1"
  mount -o remount,bind,ro "$1"
  if touch "$1/probe" 2> /dev/null; then echo "the folder is still writable" >&2; exit 1; fi
  cd "$5"
  "$2" --headless --asset-dir "$3" --data-dir "$1" --script "$4" --seed 3
' readonly "$work/data" "$lumora" "$assets" "$dir/play.script" "${SHOTS:-$work}"
status=$?
if [ $status != 0 ]; then
  exit $status
fi
if ! cmp -s "$work/before" "$work/data/LUMORA.sqlite"; then
  echo "the read-only file was changed" >&2
  exit 1
fi
