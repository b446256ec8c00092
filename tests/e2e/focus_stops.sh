#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader is told at each keyboard stop of the editor window, read over the accessibility bus
# (AT-SPI) and checked against the table that the web page's test checks too (tests/support/focus_stops.json):
# the desktop that the program runs on, with its X server, window manager, session bus and accessibility bus,
# made here; the walk itself is focus_stops.py's. Starts and ends everything itself, in a PID namespace of its
# own; writes what it read at each stop to focus_stops.txt (focus_stops_de.txt for --locale de_DE.UTF-8) in
# VEXLORN_SHOT_DIR (or the temporary folder).
# Usage: focus_stops.sh [--locale LOCALE] TRANSLATIONS path/to/vexlorn path/to/file_layout.sh
#   --locale: the program starts in that locale (de_DE.UTF-8), as a desktop set to it starts it, and every text
#   of the table is checked in that language, from the .ts file in TRANSLATIONS.
# Needs what x_session.sh needs, Xvfb, dbus-daemon, at-spi2-core, python3-gi with Atspi, localedef and unshare.
# shellcheck disable=SC2154 # start_limit and the desktop's other names come from x_session.sh
set -euo pipefail

if [ "${VEXLORN_OWN_PID_NAMESPACE:-}" != 1 ]; then
    # Every process that the session starts (the buses' daemons leave their parent) ends with it.
    user_namespace=()
    [ "$(id -u)" -eq 0 ] || user_namespace=(--user --map-root-user)
    VEXLORN_OWN_PID_NAMESPACE=1 exec unshare "${user_namespace[@]}" --pid --fork --kill-child --mount-proc \
        "$0" "$@"
fi

locale=""
if [ "${1:-}" = "--locale" ]; then
    locale=$2
    shift 2
fi
translations=$1 program=$2 layout=$3
work=$(mktemp -d)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$here/../support/test_helpers.sh" # before x_session.sh, whose fail says more
# shellcheck source=SCRIPTDIR/x_session.sh
source "$here/x_session.sh"
# shellcheck source=SCRIPTDIR/screen_reader_desktop.sh
source "$here/screen_reader_desktop.sh"

language=en
program_locale=()
if [ -n "$locale" ]; then
    language=${locale%%.*}
    [ -f "$translations/vexlorn_$language.ts" ] || language=${locale%%_*}
    [ -f "$translations/vexlorn_$language.ts" ] || fail "no translation for $locale in $translations"
    mkdir "$work/locales"
    localedef -i "${locale%%.*}" -c -f "${locale#*.}" "$work/locales/$locale" ||
        fail "localedef could not make the locale $locale (Debian's locales package)"
    # Only the program's locale names the language: the test reads and types in the session's own.
    program_locale=(env -u LANGUAGE -u LC_MESSAGES LOCPATH="$work/locales" LC_ALL="$locale" LANG="$locale")
fi
transcript="${VEXLORN_SHOT_DIR:-$work}/focus_stops${locale:+_$language}.txt"

cleanup() {
    # Whatever is left ends with this namespace; the X server is ended first, so that it cleans up.
    kill "${wm_pid:-}" 2>/dev/null || true
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

make_private_home
start_x_server
start_window_manager
# The session bus and the accessibility bus, as a desktop's session starts them; no screen reader: the test
# reads the bus itself.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus_address" >"$work/dbus.log" 2>&1 &
wait_until "$start_limit" "the session bus" session_bus_up
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus_address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
wait_until "$start_limit" "the accessibility bus" accessibility_bus_up

status=0
/usr/bin/python3 "$here/focus_stops.py" --language "$language" --translations "$translations" --layout "$layout" \
    --work "$work" --transcript "$transcript" -- \
    "${program_locale[@]}" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" || status=$?
if [ "$status" != 0 ]; then
    shot "focus_stops${locale:+_$language}_failure.png"
    exit "$status"
fi
