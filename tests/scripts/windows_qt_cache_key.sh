#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cache of Qt for Windows cannot go stale: the folder that scripts/windows_qt.sh builds into changes with
# each of its configure options and with the toolchain file, and stays the same when nothing changed. Runs the
# script on copies of the tree's files, with --folder, so that nothing is built, and nothing is installed.
#   windows_qt_cache_key.sh SOURCE_TREE
set -euo pipefail
source_tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v x86_64-w64-mingw32-g++-posix >/dev/null || { echo "SKIP: no MinGW-w64 compiler"; exit 77; }

# A copy of what the script reads, in a tree of its own.
tree() {
  mkdir -p "$work/$1/scripts" "$work/$1/cmake"
  cp "$source_tree/scripts/windows_qt.sh" "$source_tree/scripts/ensure_packages.sh" "$work/$1/scripts/"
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
folder() { PATH="$work/bin:$PATH" VEXLORN_QT_CACHE="$work/cache" "$work/$1/scripts/windows_qt.sh" --folder | tail -n 1; }

tree same && tree again && tree option && tree toolchain
sed -i 's/-DFEATURE_gif=OFF/-DFEATURE_gif=ON/' "$work/option/scripts/windows_qt.sh"
cmp -s "$source_tree/scripts/windows_qt.sh" "$work/option/scripts/windows_qt.sh" && fail "no configure option was changed"
echo '# a change' >>"$work/toolchain/cmake/mingw-w64-x86_64.cmake"

same=$(folder same)
[ "$(folder again)" = "$same" ] || fail "the same inputs gave two folders"
[ "$(folder option)" != "$same" ] || fail "a changed configure option kept the folder $same"
[ "$(folder toolchain)" != "$same" ] || fail "a changed toolchain file kept the folder $same"
[ ! -e "$work/installed" ] || fail "--folder installed packages: $(cat "$work/installed")"
[ ! -e "$work/cache" ] || [ -z "$(ls -A "$work/cache")" ] || fail "--folder wrote into the cache: $(ls "$work/cache")"
echo "one folder per set of inputs: $(basename "$same")"
