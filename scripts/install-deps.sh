#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests build against.
# Safe to run again: only packages that are missing are installed.
# `install-deps.sh web` installs what the web build and its browser test need instead.
set -euo pipefail

desktop_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libpng-dev libsdl2-image-dev fonts-dejavu-core
  libboost-dev nlohmann-json3-dev libcurl4-openssl-dev
  libbox2d-dev libtweeny-dev libcpp-httplib-dev libsqlite3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format xvfb xauth
)
# emscripten and its cmake wrapper, Debian's source tools for the libraries it builds,
# the browser and the tools that drive it.
web_packages=(
  emscripten cmake ninja-build dpkg-dev
  libboost-dev nlohmann-json3-dev libtweeny-dev fonts-dejavu-core
  chromium
)

if [ "${1:-}" = web ]; then
  packages=("${web_packages[@]}")
  # A machine's own Node.js may come from elsewhere with npm inside it.
  command -v npm >/dev/null || packages+=(nodejs npm)
else
  packages=("${desktop_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
