# Sourced by the web build scripts: the toolchain's environment and the cache
# folder of the WebAssembly libraries, keyed by every version they come from.
lumora_web_sources=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4
  sqlite3=3.40.1-2+deb12u2
)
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
