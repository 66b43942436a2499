# Sourced by the web build scripts: the toolchain's environment and the cache
# folder of the WebAssembly libraries, keyed by every version they come from.
# The libraries are built from the Debian sources of the versions the native
# build links: each installed -dev package names its source package and
# version, which is what the archive serves (a pinned security revision is
# dropped from it once replaced). Before the native packages are installed,
# the versions last known stand in.
lumora_web_dev_packages=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfreetype-dev libsqlite3-dev)
lumora_web_known=(libsdl2=2.26.5+dfsg-1 libsdl2-image=2.6.3+dfsg-1 libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2 freetype=2.12.1+dfsg-5+deb12u4 sqlite3=3.40.1-2+deb12u2)
lumora_web_sources=()
for lumora_i in "${!lumora_web_dev_packages[@]}"; do
  lumora_installed=$(dpkg-query -W -f='${db:Status-Status} ${source:Package}=${source:Version}' \
    "${lumora_web_dev_packages[$lumora_i]}" 2>/dev/null || true)
  if [[ $lumora_installed == "installed "* ]]; then
    lumora_web_sources+=("${lumora_installed#installed }")
  else
    lumora_web_sources+=("${lumora_web_known[$lumora_i]}")
  fi
done
unset lumora_i lumora_installed
lumora_em_version=$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null | tr -d '"' || echo none)
# The recipe is part of the key: a changed build step rebuilds the libraries.
lumora_recipe=$(cat scripts/web-libs scripts/web-env.sh | sha256sum | cut -c1-12)
LUMORA_WEB_CACHE=${LUMORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumora-web}
LUMORA_WEB_KEY="em${lumora_em_version}-$(printf '%s\n' "${lumora_web_sources[@]}" | sha256sum | cut -c1-12)-${lumora_recipe}"
LUMORA_WEB_PREFIX="$LUMORA_WEB_CACHE/libs-$LUMORA_WEB_KEY"
# Debian's emscripten finds its JS dependencies (acorn) here.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="$LUMORA_WEB_CACHE/emcache-$lumora_em_version"
# The packaged configuration freezes the cache; ours may add to its copy.
export EM_FROZEN_CACHE=""
export LUMORA_WEB_CACHE LUMORA_WEB_KEY LUMORA_WEB_PREFIX

# Holds the cache's lock on descriptor 9 until the script ends: "exclusive"
# to change the cache (two clones building at once would delete each other's
# work), "shared" to build against it. A script that already holds it (the
# variable is inherited by what it runs) takes nothing more.
lumora_web_lock() {
  [ -n "${LUMORA_WEB_LOCKED:-}" ] && return 0
  mkdir -p "$LUMORA_WEB_CACHE"
  exec 9>"$LUMORA_WEB_CACHE/.lock"
  if ! flock -n "--$1" 9; then
    echo "waiting for another build of the web libraries in $LUMORA_WEB_CACHE" >&2
    flock "--$1" 9
  fi
  export LUMORA_WEB_LOCKED=$1
}
