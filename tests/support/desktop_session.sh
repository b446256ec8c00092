#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a desktop session runs a program: with a session bus of its own, a home of its own and
# the runtime folder that a session has, and with nothing of the environment it was started from that leads
# to a user's settings or to another session. So whether the machine has dbus-launch (dbus-x11), a running
# session bus or a user's own Qt settings changes nothing in the tests that run under it. Ends with the
# command's status; the bus and the home end with it.
#   desktop_session.sh COMMAND [ARGUMENT...]     (on the X server that DISPLAY names)
set -euo pipefail
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
mkdir -p "$session/home" "$session/runtime"
chmod 700 "$session/runtime"
status=0
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE \
  -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS \
  -u QT_QPA_PLATFORM -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u QT_FONT_DPI \
  HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime" \
  dbus-run-session -- "$@" || status=$?
exit "$status"
