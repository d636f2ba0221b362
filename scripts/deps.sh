#!/usr/bin/env bash
# Installs the Debian packages the project needs, skipping those already
# present, so that a second run costs only the dpkg queries.
#   scripts/deps.sh          packages to build and run the programs
#   scripts/deps.sh test     ... plus those for tests and benchmarks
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
  emscripten
)

wanted=("${RUNTIME_PACKAGES[@]}")
if [[ "${1:-}" == "test" ]]; then
  wanted+=("${TEST_PACKAGES[@]}")
fi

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
