#!/usr/bin/env bash
# Installs the Debian packages the project needs, skipping those already
# present, so that a second run costs only the dpkg queries.
#   scripts/deps.sh          packages to build and run the programs
#   scripts/deps.sh test     ... plus those for tests and benchmarks
#   scripts/deps.sh web      ... plus those for the web edition (scripts/web.sh)
#   scripts/deps.sh test web both groups
set -euo pipefail

RUNTIME_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core
  console-setup-linux zlib1g-dev
  libpng-dev
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  libfftw3-dev python3-numpy
  clang-format clang
  desktop-file-utils man-db dpkg-dev
)
# Debian's Emscripten works offline; it needs no ports (SDL2, FreeType,
# libpng and zlib are not used by the web build).
WEB_PACKAGES=(
  emscripten
)

wanted=("${RUNTIME_PACKAGES[@]}")
for group in "$@"; do
  case "$group" in
    test) wanted+=("${TEST_PACKAGES[@]}") ;;
    web) wanted+=("${WEB_PACKAGES[@]}") ;;
    *) echo "deps.sh: unknown group $group (test, web)" >&2; exit 2 ;;
  esac
done

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}" >&2
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "deps.sh: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
