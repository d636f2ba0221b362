#!/usr/bin/env bash
# Checks the installed program. Usage: package_test.sh CHECK BUILD_DIR SOURCE_DIR
#   install   the install tree holds exactly the expected files
#   desktop   the desktop entries pass desktop-file-validate
#   man       the man pages render with man -l without a warning
#   deb       cpack makes a .deb whose dependencies name the linked libraries
#             and no font package; extracted into a throw-away root, lq8 --version runs
set -euo pipefail
CHECK="$1" BUILD="$2" SOURCE="$3"
TMP="$(mktemp -d "${TMPDIR:-/tmp}/lq_package_${CHECK}.XXXXXX")"
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Installs the build into $TMP/root under /usr.
install_tree() {
  cmake --install "$BUILD" --prefix "$TMP/root/usr" >/dev/null
}

case "$CHECK" in
  install)
    install_tree
    expected=(usr/bin/lq8 usr/bin/lq_8
      usr/share/applications/lq8.desktop usr/share/applications/lq_8.desktop
      usr/share/doc/lq-8/guide.md usr/share/doc/lq-8/lq_8.md
      usr/share/man/man1/lq8.1 usr/share/man/man1/lq_8.1
      usr/share/icons/hicolor/scalable/apps/lq8.svg usr/share/icons/hicolor/scalable/apps/lq_8.svg)
    for size in 16 32 48 64 128 256; do
      for program in lq8 lq_8; do
        expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$program.png")
      done
    done
    # Every picture the guide shows.
    for img in "$SOURCE"/docs/img/*; do expected+=("usr/share/doc/lq-8/img/$(basename "$img")"); done
    got="$(cd "$TMP/root" && find . -type f -o -type l | sed 's|^\./||' | sort)"
    want="$(printf '%s\n' "${expected[@]}" | sort)"
    [[ "$got" == "$want" ]] || fail "install tree differs:"$'\n'"$(diff <(echo "$want") <(echo "$got"))"
    for program in lq8 lq_8; do
      [[ -x "$TMP/root/usr/bin/$program" ]] || fail "$program is not executable"
      for size in 16 256; do
        file="$TMP/root/usr/share/icons/hicolor/${size}x${size}/apps/$program.png"
        # The PNG header's width and height (big-endian at bytes 16 and 20).
        hex="$(od -An -tx1 -j16 -N8 "$file" | tr -d ' \n')"
        dims="$((16#${hex:0:8}))x$((16#${hex:8:8}))"
        [[ "$dims" == "${size}x$size" ]] || fail "$file is $dims, not ${size}x$size"
      done
    done
    ;;
  desktop)
    command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (desktop-file-utils)"
    for f in "$SOURCE"/packaging/*.desktop; do
      out="$(desktop-file-validate "$f" 2>&1)" || fail "$f: $out"
      # Hints are advice; an error or a warning is not.
      if grep -E "error:|warning:" <<<"$out"; then fail "$f"; fi
      grep -q '^Name\[ru\]=' "$f" || fail "$f: no Russian name"
      grep -q '^Categories=Education;Science;$' "$f" || fail "$f: categories"
    done
    ;;
  man)
    for page in lq8.1 lq_8.1; do
      err="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$SOURCE/packaging/man/$page" 2>&1 >"$TMP/raw")" ||
        fail "$page: man failed"
      tr -s ' ' <"$TMP/raw" >"$TMP/page"  # justified lines have runs of blanks
      [[ -z "$err" ]] || fail "$page: $err"
      for part in LQ_VIDEO LQ_INPUT LQ_SCALE LQ_CLOCK "INPUT SCRIPTS" KEYS "Print Screen" --version; do
        grep -q -- "$part" "$TMP/page" || [[ "$page" == lq_8.1 && "$part" == "INPUT SCRIPTS" ]] ||
          fail "$page does not mention $part"
      done
    done
    ;;
  deb)
    command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps missing (dpkg-dev)"
    cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TMP/pack" >"$TMP/cpack.log" 2>&1 ||
      fail "cpack: $(cat "$TMP/cpack.log")"
    deb="$(ls "$TMP"/pack/*.deb)"
    depends="$(dpkg-deb -f "$deb" Depends)"
    for lib in libsdl2-2.0-0 libpng16-16 libc6; do
      grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
    done
    # The text is built in: the programs neither read font files nor load a
    # font library.
    for pkg in fonts-dejavu-core console-setup-linux libfreetype6 libfontconfig1; do
      ! grep -q "\b$pkg\b" <<<"$depends" || fail "Depends has $pkg: $depends"
    done
    [[ "$(dpkg-deb -f "$deb" Package)" == lq-8 ]] || fail "package name"
    dpkg-deb -I "$deb" >"$TMP/info" || fail "dpkg-deb -I"
    dpkg -x "$deb" "$TMP/root"
    version="$("$TMP/root/usr/bin/lq8" --version)"
    [[ "$version" == "lq8 $(dpkg-deb -f "$deb" Version)" ]] || fail "lq8 --version said: $version"
    [[ "$("$TMP/root/usr/bin/lq_8" --version)" == "lq_8 $(dpkg-deb -f "$deb" Version)" ]] ||
      fail "lq_8 --version"
    [[ "$("$TMP/root/usr/bin/lq8" --help)" == *"Ctrl+S"* ]] || fail "lq8 --help"
    ;;
  *)
    fail "unknown check $CHECK"
    ;;
esac
