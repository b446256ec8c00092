#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program under a prefix of its own and checks that the player's guide is where the program says:
#   install_prefix.sh SOURCE_DIR HOOK GENERATOR CXX
# configures SOURCE_DIR in a temporary folder (generator GENERATOR, compiler CXX) with CMAKE_INSTALL_PREFIX in
# that folder, builds only what an install needs and installs it with cmake --install. Then the guide must be
# installed under the prefix, the installed manual page must name that file, and the installed program's About
# must name its folder. HOOK is about_text_hook's library: preloaded into the installed program, on Qt's offscreen
# platform, it opens About from the menu bar and prints what About's text box shows.
set -euo pipefail

source_dir=$1 hook=$2 generator=$3 cxx=$4

# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
[ -f "$hook" ] || fail "no hook library at $hook"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake -S "$source_dir" -B "$work/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DVEXLORN_BUILD_TESTS=OFF -DVEXLORN_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configuring with CMAKE_INSTALL_PREFIX=$prefix failed"; }
cmake --build "$work/build" --parallel "$(nproc)" --target vexlorn vexlorn_gzipped_docs >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log"; fail "building the program failed"; }
cmake --install "$work/build" >/dev/null

# Where the install put each file, found rather than assumed.
mapfile -t guides < <(find "$prefix" -name guide.md.gz)
[ "${#guides[@]}" -eq 1 ] || fail "the install put ${#guides[@]} guide.md.gz under $prefix, not one"
guide=${guides[0]}
docs=$(dirname "$guide")
mapfile -t programs < <(find "$prefix" -type f -path '*/bin/vexlorn')
[ "${#programs[@]}" -eq 1 ] || fail "the install put ${#programs[@]} programs under $prefix, not one"
mapfile -t manuals < <(find "$prefix" -name vexlorn.1.gz)
[ "${#manuals[@]}" -eq 1 ] || fail "the install put ${#manuals[@]} manual pages under $prefix, not one"

zgrep -qF "$guide" "${manuals[0]}" ||
  fail "the installed manual page does not name $guide: it names $(zgrep -oE '/[^ ]*guide\.md\.gz' "${manuals[0]}" || echo nothing)"

about=$(QT_QPA_PLATFORM=offscreen LD_PRELOAD="$hook" timeout 60 "${programs[0]}") ||
  fail "the installed program did not show About (exit status $?)"
# The folder ends a line of About's, after the words of the line, which a translation changes.
names_docs=false
while IFS= read -r line; do
  [[ "$line" != *" $docs" ]] || names_docs=true
done <<<"$about"
[ "$names_docs" = true ] || fail "About does not name $docs; it shows:"$'\n'"$about"

echo "installed under $prefix: the guide at $guide, which the manual page names and About's folder $docs holds"
