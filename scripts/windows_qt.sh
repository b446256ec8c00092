#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows once, from Debian's own qt6-base source, with the MinGW-w64 cross compiler,
# and keeps it in a cache folder outside the source tree, so that a fresh clone on the same machine finds it.
# Prints the folder that holds it (the prefix to give CMake) as its last line; does nothing else when that
# folder is already complete.
#   scripts/windows_qt.sh          VEXLORN_QT_CACHE=DIR overrides where the builds are kept
#   scripts/windows_qt.sh --folder prints the folder that the build for today's inputs has, and builds nothing
#
# The cross build runs the host's moc, rcc and uic (QT_HOST_PATH), so the source must be the host Qt's own
# version. Only what the editor and its tests use is built: Core, Gui, Widgets, Test, the windows platform
# plugin and the style plugin, PNG; no network, SQL, D-Bus, OpenGL or printing.
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$0")/.."
source scripts/ensure_packages.sh
source scripts/qt_source.sh
# What the folder's name is made of: the host Qt's version and the cross compiler's.
require_packages qt6-base-dev g++-mingw-w64-x86-64-posix

log() { echo "windows_qt: $*" >&2; }

host_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)" # for example 6.4.2+dfsg-10
qt_version="${host_version%%[+-]*}"                                  # 6.4.2
compiler_version="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"
toolchain_file="$PWD/cmake/mingw-w64-x86_64.cmake"

# What shapes the build, besides the source and the compiler. No OpenGL at all: the windows plugin's dynamic
# OpenGL loader (dynamicgl) does not compile without it. direct2d and directwrite3 stay on together: the font
# database of one needs the other to link. Debian's source lacks the tablet files (tabletevent) and turns
# androiddeployqt on for cross builds.
configure_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)
# The C++ runtime that Qt's DLLs import, copied beside them after the install.
runtime_dlls=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

# The folder's name covers everything that shapes the build: a change to any of it makes a new build, never a
# stale one reused. The stamp inside says in words what the name's digest stands for.
stamp="qt6-base source $host_version
compiler x86_64-w64-mingw32-g++-posix $compiler_version
configure ${configure_options[*]}
runtime ${runtime_dlls[*]}
toolchain file:
$(cat "$toolchain_file")"
digest="$(printf '%s' "$stamp" | sha256sum | cut -c1-12)"

cache_root="$(qt_cache_root)"
name="qt-$qt_version-mingw-w64-x86_64-$digest"
prefix="$cache_root/$name"
# Written last, after the install: a folder without it is an interrupted build, never used.
complete_mark="$prefix/.complete"
if [ "${1:-}" = --folder ]; then
  echo "$prefix"
  exit 0
fi

if [ -f "$complete_mark" ]; then
  echo "$prefix"
  exit 0
fi
require_packages "${vexlorn_windows_packages[@]}"

lock_qt_build "$cache_root" "$name" "$self" "$@"
if [ -f "$complete_mark" ]; then
  echo "$prefix"
  exit 0
fi
work="$cache_root/$name.work"
staging="$cache_root/$name.partial"
started=$SECONDS
rm -rf "$staging" "$prefix"
prepare_qt_work "$work" "$stamp" "$host_version" "$qt_version"

log "configuring Qt $qt_version for Windows"
cmake -S "$work/src" -B "$work/build" "${configure_options[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DCMAKE_INSTALL_PREFIX="$staging" \
  >"$work/configure.log" 2>&1 || {
  tail -n 40 "$work/configure.log" >&2
  exit 1
}
log "building Qt (about 35 minutes on two cores)"
nice -n 19 cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log" >&2
  exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1
# The C++ runtime that Qt's DLLs import, beside them, as Qt's own MinGW builds keep it: programs built against
# this Qt find every DLL that they need in one folder.
for runtime in "${runtime_dlls[@]}"; do
  found=$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")
  [ -f "$found" ] || found="/usr/x86_64-w64-mingw32/lib/$runtime"
  cp "$found" "$staging/bin/"
done
copy_qt_licences "$work/src" "$staging/licenses"
printf '%s\n' "$stamp" >"$staging/.stamp"
mv "$staging" "$prefix"
touch "$complete_mark"
rm -rf "$work"
log "built Qt $qt_version for Windows in $((SECONDS - started)) s: $prefix"
echo "$prefix"
