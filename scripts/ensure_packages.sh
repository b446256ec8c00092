#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages that Vexlorn needs, and the functions that install them or check for them. Sourced.
# Only run.sh and test.sh install (ensure_packages); the stage scripts that they call check (require_packages)
# and say what is missing, so that running one of them, or asking it a question, never changes the machine.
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
  dbus-x11                              # dbus-launch, as desktops have it: the sessions must not depend on its absence
  orca speech-dispatcher python3-speechd # a real screen reader, its speech logged through a silent module
  dpkg-dev file                         # the Debian package: dpkg-shlibdeps finds its dependencies
  lintian                               # the Debian package checked as the archive checks it
  desktop-file-utils appstream          # validators of the desktop entry and metainfo
  librsvg2-bin icoutils                 # rsvg-convert and icotool: scripts/make_icons.sh renders the icon sizes
  reuse                                 # every file's licence and copyright, checked as REUSE states them
  fonts-noto-cjk                        # a Japanese face, so that the Japanese window is measured as players see it
  locales                               # localedef: a German locale for the keyboard session in German
)

# The stages after the suite: the clang build (scripts/compilers.sh) and the fuzz targets (scripts/fuzz.sh).
vexlorn_stage_packages=(clang libclang-rt-14-dev)

# The MinGW-w64 cross compiler and Wine, for the Windows build and its tests (scripts/windows_tests.sh),
# Ninja and dpkg-source, which build Qt for Windows from Debian's source (scripts/windows_qt.sh), and unzip,
# which unpacks the download as a player would; about 1.1 GB, so only test.sh's full run asks for them.
vexlorn_windows_packages=(g++-mingw-w64-x86-64-posix wine64 ninja-build dpkg-dev unzip)

# Debian's emscripten, Ninja and dpkg-source, which build Qt for the browser from Debian's source
# (scripts/web_qt.sh), Debian's Chromium, which runs the page's tests (scripts/web_tests.sh), fontTools,
# which cuts the page's Japanese face, and brotli, which writes the compressed copies of the page's files;
# only ./test.sh's full run and ./run.sh --web ask for them.
vexlorn_web_packages=(emscripten ninja-build dpkg-dev chromium python3 brotli
  python3-fonttools fonts-liberation fonts-noto-cjk) # the faces that the page carries, Japanese cut to its glyphs

# Prints those of the named packages that are not installed, one a line.
missing_packages() {
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}

# Installs those of the named packages that are missing, so that a second run installs nothing.
ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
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

# Stops the calling script, naming what is missing, unless every named package is installed.
require_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$(basename "$0"): missing packages: ${missing[*]} (./test.sh installs them)" >&2
    exit 1
  fi
}

# Configures build/ with the preset "default" (the tests, the benchmarks, warnings as errors, every test's
# tools required, as the test stage builds it) and the CMake options given over it.
configure_vexlorn() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  (cd "$root" && cmake --preset default "$@" >/dev/null)
}

# Builds the named targets of build/, or everything when none is named.
build_vexlorn() {
  local root target targets=()
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  for target in "$@"; do
    targets+=(--target "$target")
  done
  cmake --build "$root/build" --parallel "$(nproc)" "${targets[@]}"
}
