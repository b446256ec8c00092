#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The caches of Qt for Windows and of Qt for the browser cannot go stale: the folder that scripts/windows_qt.sh
# or scripts/web_qt.sh builds into changes with each of its configure options (and with the toolchain file of
# the Windows build), and stays the same when nothing changed. Runs the scripts on copies of the tree's files,
# with --folder, so that nothing is built, and nothing is installed. A script whose compiler is not installed
# is left out, and the test is skipped when both are.
#   qt_cache_key.sh SOURCE_TREE
set -euo pipefail
source_tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

# A copy of what the script reads, in a tree of its own.
tree() {
  mkdir -p "$work/$1/scripts" "$work/$1/cmake"
  cp "$source_tree/scripts/windows_qt.sh" "$source_tree/scripts/web_qt.sh" "$source_tree/scripts/qt_source.sh" \
    "$source_tree/scripts/ensure_packages.sh" "$work/$1/scripts/"
  cp "$source_tree/cmake/mingw-w64-x86_64.cmake" "$work/$1/cmake/"
}
# A question installs nothing, even where a package of the build is missing: here dpkg calls Ninja missing, and
# apt-get and sudo only write down that they were called.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
case " $* " in *" ninja-build "*) exit 1 ;; esac
exec /usr/bin/dpkg-query "$@"
STUB
printf '#!/bin/sh\necho "$0 $*" >>"%s/installed"\n' "$work" >"$work/bin/apt-get"
cp "$work/bin/apt-get" "$work/bin/sudo"
chmod +x "$work/bin/"*
# folder TREE SCRIPT: the folder that the tree's scripts/SCRIPT.sh names.
folder() { PATH="$work/bin:$PATH" VEXLORN_QT_CACHE="$work/cache" "$work/$1/scripts/$2.sh" --folder | tail -n 1; }

tree same && tree again && tree option && tree toolchain
sed -i 's/-DFEATURE_gif=OFF/-DFEATURE_gif=ON/' "$work/option/scripts/windows_qt.sh" "$work/option/scripts/web_qt.sh"
for script in windows_qt web_qt; do
  cmp -s "$source_tree/scripts/$script.sh" "$work/option/scripts/$script.sh" && fail "no configure option of $script was changed"
done
echo '# a change' >>"$work/toolchain/cmake/mingw-w64-x86_64.cmake"

checked=0
# check SCRIPT [TOOLCHAIN_TOO]
check() {
  local same
  same=$(folder same "$1")
  [ "$(folder again "$1")" = "$same" ] || fail "$1: the same inputs gave two folders"
  [ "$(folder option "$1")" != "$same" ] || fail "$1: a changed configure option kept the folder $same"
  if [ "${2:-}" = toolchain ]; then
    [ "$(folder toolchain "$1")" != "$same" ] || fail "$1: a changed toolchain file kept the folder $same"
  fi
  echo "$1: one folder per set of inputs: $(basename "$same")"
  checked=$((checked + 1))
}
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then check windows_qt toolchain; fi
if command -v emcc >/dev/null; then check web_qt; fi
[ ! -e "$work/installed" ] || fail "--folder installed packages: $(cat "$work/installed")"
[ ! -e "$work/cache" ] || [ -z "$(ls -A "$work/cache")" ] || fail "--folder wrote into the cache: $(ls "$work/cache")"
[ "$checked" -gt 0 ] || { echo "SKIP: neither MinGW-w64 nor emscripten is installed"; exit 77; }
