#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editor's web page (scripts/web_build.sh) and runs its tests in headless Chromium (tests/web):
# the page driven with real key events, its saves compared byte for byte with what the desktop program
# writes for the same keys (build/tests/web/vexlorn_desktop_replay); then the page read by the Orca screen
# reader in a Chromium window (tests/e2e/orca_page.sh). test.sh calls it after the Linux suite; the pictures
# and Orca's transcript go to build/web/shots.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure_packages.sh
require_packages "${vexlorn_web_packages[@]}" "${vexlorn_test_packages[@]}"
page="$(scripts/web_build.sh | tail -n 1)"
build_vexlorn vexlorn_desktop_replay vexlorn_file_layout_sh >/dev/null
mkdir -p build/web/shots
VEXLORN_PAGE="$page" VEXLORN_DESKTOP_REPLAY="$PWD/build/tests/web/vexlorn_desktop_replay" \
  VEXLORN_FILE_LAYOUT="$PWD/build/tests/support/file_layout.sh" VEXLORN_TRANSLATIONS="$PWD/translations" \
  VEXLORN_SHOT_DIR="$PWD/build/web/shots" python3 -m unittest -v tests/web/page_test.py
# x_session.sh, which the screen reader's desktop shares with the desktop program's sessions, names the
# program's windows; the page's session looks for neither.
VEXLORN_EDITOR_TITLE="Vexlorn" VEXLORN_ABOUT_TITLE="About" VEXLORN_TEST_SCREEN=1024x768x24 \
  VEXLORN_SHOT_DIR="$PWD/build/web/shots" tests/e2e/orca_page.sh "$page" "$PWD/build/tests/support/file_layout.sh"
