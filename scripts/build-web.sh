#!/usr/bin/env bash
# Builds the game for a web browser into build-web/ (glimbo.html, .js, .wasm, .data).
# The libraries it links are built once with emscripten from Debian's source packages into a
# cache outside the checkout (GLIMBO_WEB_CACHE, default ~/.cache/glimbo-web) and reused.
# Exits 75 when the library sources cannot be fetched (no network), so callers can skip.
# GLIMBO_JOBS sets how many compilers run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
checkout="$PWD"
jobs="${GLIMBO_JOBS:-$(nproc)}"
cache="${GLIMBO_WEB_CACHE:-$HOME/.cache/glimbo-web}"
prefix="$cache/prefix"
export NODE_PATH=/usr/share/nodejs

if ! scripts/install-deps.sh web; then
  echo "build-web: cannot install emscripten and the browser (no network?)"
  exit 75
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Debian's source entries sit beside the machine's binary ones: same archives, same suites.
add_source_entries() {
  local sources=/etc/apt/sources.list.d/glimbo-deb-src.sources
  local list=/etc/apt/sources.list.d/glimbo-deb-src.list
  [ -f "$sources" ] || [ -f "$list" ] && return 0
  local found
  found=$(grep -l '^Types:.*deb' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1 || true)
  if [ -n "$found" ]; then
    sed -e 's/^Types:.*/Types: deb-src/' "$found" | $sudo tee "$sources" >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee "$list" >/dev/null
  fi
  $sudo apt-get update -qq
}

# Unpacks a source package into $cache/src/NAME once (apt has checked its files against the
# signed archive index). The version is the one the desktop build links where its source is
# to be had (a security update's may be missing), else the archive's own.
fetch() {
  local package="$1" binary="$2" dir="$cache/src/$1"
  [ -f "$dir/.fetched" ] && return 0
  rm -rf "$dir" && mkdir -p "$dir"
  local version
  version=$(dpkg-query -W -f='${Version}' "$binary" 2>/dev/null || true)
  (cd "$dir" && { apt-get source -qq --download-only "$package${version:+=$version}" >/dev/null 2>&1 ||
    apt-get source -qq --download-only "$package"; }) || return 1
  (cd "$dir" && dpkg-source --no-check -x ./*.dsc tree >/dev/null) || return 1
  touch "$dir/.fetched"
}

fetch_all() {
  add_source_entries || return 1
  fetch libsdl2 libsdl2-dev && fetch freetype libfreetype-dev &&
    fetch libsdl2-ttf libsdl2-ttf-dev && fetch libsdl2-image libsdl2-image-dev &&
    fetch box2d libbox2d-dev
}

# Configures, builds and installs one library into the prefix, once.
build_library() {
  local name="$1"
  shift
  [ -f "$prefix/.built-$name" ] && return 0
  echo "build-web: building $name for the web (once)"
  rm -rf "$cache/build/$name"
  emcmake cmake -G Ninja -S "$cache/src/$name/tree" -B "$cache/build/$name" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log"; return 1; }
  cmake --build "$cache/build/$name" -j"$jobs" --target install >>"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log"; return 1; }
  touch "$prefix/.built-$name"
}

# SDL2's configure runs some 160 checks one after another, each a whole emscripten compile and
# link: minutes on a first build. Their answers for the machine's emscripten are kept in the
# checkout where we have them (the same SDL_config.h comes out).
sdl_checks="$checkout/scripts/web/sdl2-checks-emscripten-$(emcc -dumpversion).cmake"
known_sdl_checks=()
[ -f "$sdl_checks" ] && known_sdl_checks=(-C "$sdl_checks")

build_libraries() {
  build_library libsdl2 "${known_sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  build_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_library libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
  build_library libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  # Its installed package file still asks for the system's PNG and JPEG libraries, which the
  # stb backend does not use.
  sed -i '/find_dependency(\(PNG\|JPEG\))/d' "$prefix"/lib/cmake/SDL2_image/*.cmake
  build_library box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
}

# The header-only libraries are reached through folders of their own: the whole of
# /usr/include would put glibc's headers before emscripten's C library.
link_headers() {
  mkdir -p "$cache/headers"
  for dir in boost nlohmann tweeny; do
    ln -sfn "/usr/include/$dir" "$cache/headers/$dir"
  done
}

if ! fetch_all; then
  echo "build-web: cannot fetch the web libraries' Debian sources (no network?)"
  exit 75
fi
build_libraries
link_headers

# -O2 rather than the Release default -O3: a smaller download, and the link's optimiser takes
# a third of the time.
emcmake cmake -G Ninja -S "$checkout" -B build-web -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DGLIMBO_TESTS=OFF -DGLIMBO_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DGLIMBO_WEB_HEADERS="$cache/headers" >/dev/null
cmake --build build-web -j"$jobs" --target glimbo
