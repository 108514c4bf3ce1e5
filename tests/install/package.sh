#!/usr/bin/env bash
# The Debian package, built with CPack from the build folder and inspected: its files, its
# computed Depends, its control fields, lintian without errors, and the packaged program runs.
# Usage: package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/korva_"$version"_*.deb) || fail "no korva_${version}_*.deb: $(ls "$work")"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
for file in ./usr/bin/korva ./usr/share/korva/HOUSEEXT.EST ./usr/share/korva/korva.hlp \
  ./usr/share/man/man1/korva.1.gz ./usr/share/bash-completion/completions/korva \
  ./usr/share/doc/korva/README.md ./usr/share/doc/korva/copyright \
  ./usr/share/doc/korva/changelog.gz; do
  grep -qxF "$file" "$work/files" || fail "$file not in the package: $(cat "$work/files")"
done

[ "$(dpkg-deb -f "$deb" Package)" = korva ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for library in libc6 libncursesw6 libsodium23 libstdc++6 libxlsxwriter4 libhpdf-2.3.0; do
  grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
  fail "lintian: $(cat "$work/lintian")"
grep '^E:' "$work/lintian" && fail "lintian errors"

dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/bin/korva" 2>/dev/null | grep -q "not stripped" && fail "korva not stripped"
"$work/root/usr/bin/korva" --version | grep -q "^korva $version " || fail "the packaged program"
[ -s "$work/lintian" ] && { echo "lintian says:"; cat "$work/lintian"; }
echo "korva_$version: Depends: $depends"
