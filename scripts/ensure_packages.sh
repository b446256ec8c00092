#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Vexlorn needs, and only those that are missing, so that a second run
# installs nothing. Sourced by run.sh (what building and running need) and test.sh (that and the test tools).
set -euo pipefail

# Building the program and running it.
vexlorn_build_packages=(
  cmake g++ make pkg-config            # build
  qt6-base-dev                          # Qt 6 Widgets
  qt6-tools-dev qt6-l10n-tools          # Qt's Linguist tools: lupdate and lrelease, and their CMake functions
  qt6-translations-l10n                 # Qt's own translations of its dialogs, loaded beside the editor's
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
  reuse                                 # every file's licence and copyright, checked as REUSE states them
  fonts-noto-cjk                        # a Japanese face, so that the Japanese window is measured as players see it
  locales                               # localedef: a German locale for the keyboard session in German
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

# How build_vexlorn configures build/: with the preset "default" (the tests, the benchmarks, warnings as
# errors, as the test stage builds it) and these options over it. run.sh sets it empty to keep what an
# existing build/ has, or to options that make a new one without tests.
vexlorn_use_preset=true
vexlorn_build_options=()

# Configures and builds into build/: the named targets, or everything when none is named.
build_vexlorn() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  if [ "$vexlorn_use_preset" = true ]; then
    (cd "$root" && cmake --preset default "${vexlorn_build_options[@]}" >/dev/null)
  else
    cmake -S "$root" -B "$root/build" >/dev/null
  fi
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
