#!/usr/bin/env bash
# The web build's scripts keep building when the machine changes under them:
# deb-src lines follow the configured mirrors and suites, the library versions
# follow the installed -dev packages (and the cache key with them), and a
# second build of the cache waits for the first and uses what it made.
#   web_build_scripts.sh SOURCE_DIR
set -uo pipefail
root=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-web-scripts.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
problem() { echo "$*" >&2; failed=1; }

# A mirror in deb822 with two suites, a one-line list with options, a source
# that has its deb-src already, and what apt does not read.
apt=$work/apt
mkdir -p "$apt/sources.list.d"
cat > "$apt/sources.list.d/mirror.sources" <<'EOF'
# a comment apt ignores
Types: deb
URIs: http://mirror.example.org/debian/
Suites: trixie trixie-updates
Components: main contrib
Architectures: amd64
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://off.example.org/debian
Suites: trixie
Components: main
Enabled: no

Types: deb deb-src
URIs: http://both.example.org/debian
Suites: trixie
Components: main
EOF
cat > "$apt/sources.list" <<'EOF'
deb [arch=amd64 signed-by=/etc/keys/sec.gpg] http://security.example.org/debian-security trixie-security main # note
deb http://line.example.org/debian sid main
deb-src http://line.example.org/debian sid main
EOF
printf 'deb http://renamed.example.org/debian trixie main\n' > "$apt/sources.list.d/old.list.disabled"
printf 'Types: deb-src\nURIs: http://ours.example.org\nSuites: x\nComponents: main\n' \
  > "$apt/sources.list.d/lumora-deb-src.sources"
expected='Types: deb-src
URIs: http://security.example.org/debian-security
Suites: trixie-security
Components: main
Signed-By: /etc/keys/sec.gpg

Types: deb-src
URIs: http://mirror.example.org/debian/
Suites: trixie trixie-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
derived=$("$root/scripts/deb-src-sources" "$apt") || problem "deb-src-sources failed"
[ "$derived" = "$expected" ] || problem "deb-src lines derived as:
$derived
instead of:
$expected"

# Library versions: an installed -dev package gives its source version; one
# not installed leaves the known version. dpkg-query is replaced on PATH.
mkdir -p "$work/bin"
cat > "$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
for name; do :; done
[ "$name" = libsqlite3-dev ] || exit 1
printf 'installed sqlite3=%s' "$SQLITE_VERSION"
EOF
chmod +x "$work/bin/dpkg-query"
sources_and_key() {
  (cd "$root" && PATH="$work/bin:$PATH" SQLITE_VERSION=$1 LUMORA_WEB_CACHE=$work/cache bash -c \
    'source scripts/web-env.sh; printf "%s\n" "${lumora_web_sources[@]}" "$LUMORA_WEB_KEY"')
}
first=$(sources_and_key 3.46.1-9)
second=$(sources_and_key 3.46.1-9+deb13u1)
grep -qx 'sqlite3=3.46.1-9' <<<"$first" || problem "the installed sqlite3 version was not taken: $first"
grep -qx 'libsdl2=2.26.5+dfsg-1' <<<"$first" || problem "no known version for libsdl2: $first"
[ "$(tail -n 1 <<<"$first")" != "$(tail -n 1 <<<"$second")" ] ||
  problem "the cache key does not change with the sqlite3 version"

# The lock: while another build holds the cache, web-libs waits; once that
# build has finished the libraries, it uses them and fetches nothing.
prefix=$(cd "$root" && LUMORA_WEB_CACHE=$work/cache bash -c 'source scripts/web-env.sh; echo "$LUMORA_WEB_PREFIX"')
mkdir -p "$work/cache"
exec 8>"$work/cache/.lock"
flock --exclusive 8
LUMORA_WEB_LOCKED='' LUMORA_WEB_CACHE=$work/cache bash "$root/scripts/web-libs" > "$work/libs.out" 2>&1 8>&- &
waiter=$!
sleep 1
kill -0 "$waiter" 2>/dev/null || problem "web-libs did not wait for the lock: $(cat "$work/libs.out")"
if compgen -G "$work/cache/src-*" >/dev/null || compgen -G "$work/cache/work-*" >/dev/null; then
  problem "web-libs began under another build's lock"
fi
mkdir -p "$prefix" && touch "$prefix/.complete"
exec 8>&-
wait "$waiter"
status=$?
[ "$status" = 0 ] || problem "web-libs ended with $status after the lock was released: $(cat "$work/libs.out")"
grep -q 'libraries ready' "$work/libs.out" || problem "web-libs did not use the finished libraries: $(cat "$work/libs.out")"
exit "$failed"
