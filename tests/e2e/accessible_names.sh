#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built editor with its accessibility bridge on and reads every control's name over
# the accessibility bus (AT-SPI), as a screen reader would.
# Usage: accessible_names.sh path/to/vexlorn   (on an X server, in a session of its own: desktop_session.sh)
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
trap 'kill "${editor_pid:-}" "${bus_pid:-}" 2>/dev/null || true' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
editor_pid=$!
"$here/read_accessible_names.py" 30
