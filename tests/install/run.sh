#!/usr/bin/env bash
# The installed game and the Debian package, tried as a user would:
#   run.sh install BUILD_DIR SOURCE_DIR   cmake --install into a temporary prefix
#   run.sh package BUILD_DIR SOURCE_DIR   cpack, then the .deb unpacked
# Either way the menu entry and the software centre's entry must validate,
# and the game must run headless from another folder on its own assets.
set -euo pipefail
mode=$1 build=$2 source=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-$mode.XXXXXX")
trap 'rm -rf "$work"' EXIT

case "$mode" in
  install)
    cmake --install "$build" --prefix "$work/root/usr" > /dev/null
    ;;
  package)
    ( cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > /dev/null )
    deb=$(ls "$work"/out/lumora_*_*.deb)
    case "$(basename "$deb")" in
      lumora_[0-9]*_*.deb) ;;
      *) echo "unexpected package name $(basename "$deb")" >&2; exit 1 ;;
    esac
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 fonts-vlgothic fonts-dejavu-core; do
      case "$depends" in
        *"$needed"*) ;;
        *) echo "the package does not depend on $needed: $depends" >&2; exit 1 ;;
      esac
    done
    dpkg-deb -x "$deb" "$work/root"
    ;;
  *)
    echo "usage: run.sh install|package BUILD_DIR SOURCE_DIR" >&2
    exit 2
    ;;
esac

usr="$work/root/usr"
id=com.pellwick.Lumora
desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" > /dev/null
for size in 48 64 128 256 512; do
  test -s "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" || {
    echo "no ${size}x${size} icon" >&2; exit 1; }
done
test -s "$usr/share/lumora/LUMORA.sqlite"

# From a folder of its own, with no asset option: the game must find the
# installed copy beside itself, not the build folder.
mkdir -p "$work/elsewhere"
cat > "$work/elsewhere/start.script" <<'SCRIPT'
wait 1
expect-visible btnGameStart
quit
SCRIPT
log=$(cd "$work/elsewhere" && "$usr/bin/lumora" --headless --data-dir "$work/data" \
        --script start.script 2>&1) || { echo "$log" >&2; exit 1; }
case "$log" in
  *"assets from $usr/share/lumora"*) ;;
  *) echo "the installed game did not use its own assets:" >&2; echo "$log" >&2; exit 1 ;;
esac
test -s "$work/data/LUMORA.sqlite"
