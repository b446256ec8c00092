#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for the browser (WebAssembly) once, from Debian's own qt6-base source, with Debian's emscripten,
# and keeps it in a cache folder outside the source tree, beside Qt for Windows. Prints the folder that
# holds it (the prefix to give CMake) as its last line; does nothing else when that folder is complete.
#   scripts/web_qt.sh           VEXLORN_QT_CACHE=DIR overrides where the builds are kept
#   scripts/web_qt.sh --folder  prints the folder that the build for today's inputs has, and builds nothing
#   scripts/web_qt.sh --env     prints the environment that emscripten needs here, as shell assignments
#
# Static libraries, as emscripten links them: Core, Gui, Widgets, the wasm platform plugin; no threads, no
# network, SQL, D-Bus, XML, printing, tests; and none of the widgets and formats that the editor never shows.
# The host's moc, rcc and uic do the generating (QT_HOST_PATH), so the source is the host Qt's own version.
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$0")/.."
source scripts/ensure_packages.sh
source scripts/qt_source.sh
require_packages qt6-base-dev emscripten

log() { echo "web_qt: $*" >&2; }

host_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)" # for example 6.4.2+dfsg-10
qt_version="${host_version%%[+-]*}"                                  # 6.4.2
emscripten_version="$(dpkg-query -W -f='${Version}' emscripten)"     # for example 3.1.6~dfsg-5
toolchain_file=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# What Qt's build needs of emscripten that Debian's package lays out otherwise:
# - Qt finds emscripten through an emsdk folder ($EMSDK/.emscripten and $EMSDK/upstream/emscripten); a
#   stand-in folder of links to Debian's files serves.
# - Debian's emscripten runs its JavaScript tools (acorn, for the optimised links) with /usr/bin/node, which
#   on some machines is not Debian's and does not look in /usr/share/nodejs by itself.
emsdk_env() {
  local emsdk=$1
  echo "export EMSDK='$emsdk'"
  echo "export NODE_PATH='/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}'"
}
make_emsdk() {
  local emsdk=$1 file
  rm -rf "$emsdk.partial"
  mkdir -p "$emsdk.partial/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk.partial/.emscripten"
  for file in /usr/share/emscripten/* /usr/bin/em*; do
    ln -sf "$file" "$emsdk.partial/upstream/emscripten/$(basename "$file")"
  done
  rm -rf "$emsdk"
  mv "$emsdk.partial" "$emsdk"
}

# What shapes the build, besides the source and the compiler. OpenGL stays on: Qt's wasm platform draws its
# windows with WebGL. Harfbuzz, FreeType, PCRE2, libpng and zlib are Qt's bundled copies: the browser has
# none of the system's.
configure_options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF -DFEATURE_thread=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_pdf=OFF -DFEATURE_movie=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF
)

# The folder's name covers everything that shapes the build: a change to any of it makes a new build, never a
# stale one reused. The stamp inside says in words what the name's digest stands for.
stamp="qt6-base source $host_version
emscripten $emscripten_version
configure ${configure_options[*]}
toolchain file $toolchain_file"
digest="$(printf '%s' "$stamp" | sha256sum | cut -c1-12)"

cache_root="$(qt_cache_root)"
name="qt-$qt_version-wasm-$digest"
prefix="$cache_root/$name"
# Written last, after the install: a folder without it is an interrupted build, never used.
complete_mark="$prefix/.complete"
case "${1:-}" in
--folder)
  echo "$prefix"
  exit 0
  ;;
--env)
  emsdk_env "$prefix/emsdk"
  exit 0
  ;;
esac

if [ -f "$complete_mark" ]; then
  echo "$prefix"
  exit 0
fi
require_packages "${vexlorn_web_packages[@]}"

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
make_emsdk "$work/emsdk"
eval "$(emsdk_env "$work/emsdk")"

if [ ! -f "$work/build/build.ninja" ]; then
  log "configuring Qt $qt_version for the browser (about 13 minutes)"
  rm -rf "$work/build"
  nice -n 19 cmake -S "$work/src" -B "$work/build" "${configure_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DCMAKE_INSTALL_PREFIX="$staging" \
    >"$work/configure.log" 2>&1 || {
    tail -n 40 "$work/configure.log" >&2
    rm -f "$work/build/build.ninja" # configured again on the next run
    exit 1
  }
fi
log "building Qt for the browser (about 40 minutes on two cores)"
nice -n 19 cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log" >&2
  exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1
copy_qt_licences "$work/src" "$staging/licenses"
printf '%s\n' "$stamp" >"$staging/.stamp"
mv "$staging" "$prefix"
make_emsdk "$prefix/emsdk"
touch "$complete_mark"
rm -rf "$work"
log "built Qt $qt_version for the browser in $((SECONDS - started)) s: $prefix"
echo "$prefix"
