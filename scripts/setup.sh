#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and those named as arguments,
# only those that are missing.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config make libncurses-dev libsodium-dev libgtest-dev libgmock-dev
          googletest libbenchmark-dev libcli11-dev tmux
          # the spreadsheet export and the tests that read its workbooks
          libxlsxwriter-dev python3-openpyxl
          scdoc dpkg-dev fakeroot lintian  # the manual page, make package and its test
          "$@")
# PDF reports are written with libharu; the tests read them back with pdftotext.
packages+=(libhpdf-dev poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# A compiler cache, which the build uses when it is there (a rebuild of unchanged sources, in
# another build folder or a fresh clone, then costs little). It is no condition of the build:
# where it cannot be installed, the build goes on without it. KORVA_NO_CCACHE=1 skips it.
if [ -z "${KORVA_NO_CCACHE:-}" ] && ! command -v ccache >/dev/null 2>&1; then
  cache_sudo=""
  [ "$(id -u)" -eq 0 ] || cache_sudo="sudo -n"
  DEBIAN_FRONTEND=noninteractive $cache_sudo apt-get install -y -qq ccache >/dev/null 2>&1 ||
    echo "ccache could not be installed: building without a compiler cache"
fi

[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
