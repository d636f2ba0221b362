#!/usr/bin/env bash
# Installs the Debian packages the project needs, skipping those already
# present, so that a second run costs only the dpkg queries.
#   scripts/deps.sh          packages to build and run the programs
#   scripts/deps.sh test     ... plus those for tests and benchmarks
#   scripts/deps.sh web      ... plus those for the web edition (scripts/web.sh)
#   scripts/deps.sh test web both groups, and the browser tests' chromium and
#                            npm packages (tests/web, `npm ci` when its lock changed)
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
# The browser tests drive Debian's chromium (tests/web).
WEB_TEST_PACKAGES=(
  chromium
)

wanted=("${RUNTIME_PACKAGES[@]}")
test_group=0
web_group=0
for group in "$@"; do
  case "$group" in
    test) wanted+=("${TEST_PACKAGES[@]}"); test_group=1 ;;
    web) wanted+=("${WEB_PACKAGES[@]}"); web_group=1 ;;
    *) echo "deps.sh: unknown group $group (test, web)" >&2; exit 2 ;;
  esac
done
if [[ $web_group -eq 1 ]]; then
  # The page is served and tested with node and npm; a node of another
  # origin (with its own npm) is taken as it is.
  command -v node >/dev/null || wanted+=(nodejs)
  command -v npm >/dev/null || wanted+=(npm)
  [[ $test_group -eq 1 ]] && wanted+=("${WEB_TEST_PACKAGES[@]}")
fi

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The browser tests' packages, exactly as their lock pins them; again only
# when the lock has changed since the last install.
web_test_packages() {
  [[ $test_group -eq 1 && $web_group -eq 1 ]] || return 0
  local dir="$ROOT/tests/web" stamp="$ROOT/tests/web/node_modules/.lq-installed-lock"
  cmp -s "$dir/package-lock.json" "$stamp" && return 0
  echo "Installing the browser tests' npm packages (tests/web)" >&2
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  cp "$dir/package-lock.json" "$stamp"
}

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
  web_test_packages
  exit 0
fi

echo "Installing: ${missing[*]}" >&2
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "deps.sh: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
web_test_packages
