#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Vexlorn needs, and only those that are missing, so that a second run
# installs nothing. Sourced by run.sh (what building and running need) and test.sh (that and the test tools).
set -euo pipefail

# Building the program and running it.
vexlorn_build_packages=(
  cmake g++ make pkg-config            # build
  qt6-base-dev                          # Qt 6 Widgets
  fonts-liberation                      # metric-compatible faces for "Arial" and "Courier New"
)

# The tests, the benchmarks and the package, on top of the above.
vexlorn_test_packages=(
  libgtest-dev libbenchmark-dev         # tests and benchmarks
  xvfb xauth xdotool openbox x11-utils imagemagick # the real program under an X server: driven, its windows read, photographed
  x11-xserver-utils                     # xmodmap: keys for the letters of a non-ASCII file name
  e2fsprogs                             # chattr, for files that refuse writes even to root
  strace                                # saves killed or failed at each of their system calls
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0 # the accessibility bus, read as a screen reader would
  orca speech-dispatcher python3-speechd # a real screen reader, its speech logged through a silent module
  dpkg-dev file                         # the Debian package: dpkg-shlibdeps finds its dependencies
  lintian                               # the Debian package checked as the archive checks it
  desktop-file-utils appstream          # validators of the desktop entry and metainfo
  librsvg2-bin icoutils                 # rsvg-convert and icotool: scripts/make_icons.sh renders the icon sizes
)

vexlorn_packages=("${vexlorn_build_packages[@]}" "${vexlorn_test_packages[@]}")

# Installs the packages named, or vexlorn_packages when none is named.
ensure_packages() {
  local wanted=("$@") missing=()
  [ ${#wanted[@]} -gt 0 ] || wanted=("${vexlorn_packages[@]}")
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What build_vexlorn configures build/ with: the tests, the benchmarks, and warnings as errors, as the test
# stage builds it. run.sh empties it to keep what an existing build/ has (and makes a new one without tests).
vexlorn_build_options=(-DVEXLORN_BUILD_TESTS=ON -DVEXLORN_BUILD_BENCH=ON -DVEXLORN_WERROR=ON)

# Configures and builds into build/: the named targets, or everything when none is named.
build_vexlorn() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${vexlorn_build_options[@]}" >/dev/null
  local targets=()
  for target in "$@"; do
    targets+=(--target "$target")
  done
  cmake --build "$root/build" --parallel "$(nproc)" "${targets[@]}"
}

# The MinGW-w64 cross compiler and Wine, for the Windows build and its tests (scripts/windows_tests.sh),
# Ninja and dpkg-source, which build Qt for Windows from Debian's source (scripts/windows_qt.sh), and unzip,
# which unpacks the download as a player would;
# about 1.1 GB, so only those scripts ask for them.
vexlorn_windows_packages=(g++-mingw-w64-x86-64-posix wine64 ninja-build dpkg-dev unzip)

ensure_windows_packages() {
  local vexlorn_packages=("${vexlorn_windows_packages[@]}") # what ensure_packages looks at, here
  ensure_packages
}
