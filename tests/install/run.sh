#!/usr/bin/env bash
# The installed game and the Debian package, tried as a user would:
#   run.sh install BUILD_DIR SOURCE_DIR   cmake --install into a temporary prefix
#   run.sh package BUILD_DIR SOURCE_DIR   cpack, then the .deb unpacked
# Either way the menu entry and the software centre's entry must validate
# (the latter with no hint at all), the manual page must render and list
# every option of --help, and the game must run headless from another
# folder on its own assets. The package must pass lintian with no error and
# no warning, depend on the versions its binary needs, and leave the build
# folder's install_manifest.txt as it was.
set -euo pipefail
mode=$1 build=$2 source=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-$mode.XXXXXX")
trap 'rm -rf "$work"' EXIT

case "$mode" in
  install)
    cmake --install "$build" --prefix "$work/root/usr" > /dev/null
    ;;
  package)
    manifest_before=$(cat "$build/install_manifest.txt" 2> /dev/null || echo none)
    ( cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > /dev/null )
    [ "$(cat "$build/install_manifest.txt" 2> /dev/null || echo none)" = "$manifest_before" ] || {
      echo "making the package changed $build/install_manifest.txt:" >&2
      head -3 "$build/install_manifest.txt" >&2; exit 1; }
    deb=$(ls "$work"/out/lumora_*_*.deb)
    case "$(basename "$deb")" in
      lumora_[0-9]*_*.deb) ;;
      *) echo "unexpected package name $(basename "$deb")" >&2; exit 1 ;;
    esac
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in "libc6 (>= " "libgcc-s1 (>= " "libstdc++6 (>= " "libsdl2-2.0-0 (>= " \
                  "libsdl2-ttf-2.0-0 (>= " "libsqlite3-0 (>= " fonts-vlgothic fonts-dejavu-core; do
      case "$depends" in
        *"$needed"*) ;;
        *) echo "the package does not depend on $needed: $depends" >&2; exit 1 ;;
      esac
    done
    [ "$(dpkg-deb -f "$deb" Recommends)" = xdg-utils ] || {
      echo "the package does not recommend xdg-utils" >&2; exit 1; }
    # Errors and warnings only; lintian's complaint about running as root
    # is not about the package.
    tags=$(lintian --fail-on none "$deb" 2>&1 | grep -v '^running with root privileges' || true)
    [ -z "$tags" ] || { echo "lintian: $tags" >&2; exit 1; }
    dpkg-deb -x "$deb" "$work/root"
    ;;
  *)
    echo "usage: run.sh install|package BUILD_DIR SOURCE_DIR" >&2
    exit 2
    ;;
esac

usr="$work/root/usr"
id=com.pellwick.lumora
desktop-file-validate "$usr/share/applications/$id.desktop"
hints=$(appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1) || {
  echo "$hints" >&2; exit 1; }
case "$hints" in
  *"Validation was successful."*) ;;
  *) echo "appstreamcli validate --pedantic: $hints" >&2; exit 1 ;;
esac
for size in 48 64 128 256 512; do
  test -s "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" || {
    echo "no ${size}x${size} icon" >&2; exit 1; }
done
test -s "$usr/share/lumora/LUMORA.sqlite"
test -s "$usr/share/doc/lumora/copyright"
zcat "$usr/share/doc/lumora/changelog.gz" | head -1 | grep -q '^lumora (' || {
  echo "no Debian changelog in usr/share/doc/lumora" >&2; exit 1; }

# The manual page renders without a complaint from man, and lists every
# long option of --help.
page=$(MANWIDTH=100 man --warnings -l "$usr/share/man/man6/lumora.6.gz" 2>&1 > "$work/man.txt") || true
[ -z "$page" ] || { echo "man: $page" >&2; exit 1; }
grep -q '^NAME' "$work/man.txt" || { echo "the manual page has no NAME" >&2; exit 1; }
for option in $("$usr/games/lumora" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" "$work/man.txt" || { echo "the manual page lacks $option" >&2; exit 1; }
done

# From a folder of its own, with no asset option: the game must find the
# installed copy beside itself, not the build folder.
mkdir -p "$work/elsewhere"
cat > "$work/elsewhere/start.script" <<'SCRIPT'
wait 1
expect-visible btnGameStart
quit
SCRIPT
log=$(cd "$work/elsewhere" && "$usr/games/lumora" --headless --data-dir "$work/data" \
        --script start.script 2>&1) || { echo "$log" >&2; exit 1; }
case "$log" in
  *"assets from $usr/share/lumora"*) ;;
  *) echo "the installed game did not use its own assets:" >&2; echo "$log" >&2; exit 1 ;;
esac
test -s "$work/data/LUMORA.sqlite"

# On a system where fontconfig finds no Japanese font, the game draws its
# text with the font it ships.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$work/no-fonts.conf"
log=$(cd "$work/elsewhere" && FONTCONFIG_FILE="$work/no-fonts.conf" "$usr/games/lumora" --headless \
        --data-dir "$work/data" --script start.script 2>&1) || { echo "$log" >&2; exit 1; }
case "$log" in
  *"text font: $usr/share/lumora/Fonts/text.ttf"*) ;;
  *) echo "without system fonts the installed game did not use its own:" >&2; echo "$log" >&2; exit 1 ;;
esac
