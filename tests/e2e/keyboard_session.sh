#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the built editor with real X keyboard input, as a player without a mouse would:
# load a state file through the dialog, Tab to fields and type, save with Ctrl+S, open and
# close About, and leave through the File menu. Checks the bytes that the save wrote, at the
# offsets of the tests' layout table (the build writes it as shell assignments: file_layout.sh).
# Every step waits for what the user would see (a window shown or gone, the keyboard on a
# window, a byte in the file), each with a time limit and its own failure message.
# Usage, on the X server and with the environment that its test gives it (tests/CMakeLists.txt):
#   keyboard_session.sh [--wine WINE] [--locale LOCALE TRANSLATIONS] path/to/vexlorn path/to/file_layout.sh
#   --wine: the program is the Windows one, run by WINE (in the prefix that WINEPREFIX names); the player
#   types the file's Windows name, on the drive Z: that Wine gives the Unix tree.
#   --locale: the program starts in that locale (de_DE.UTF-8), as a desktop set to it starts it, and the
#   player meets its translation (TRANSLATIONS/vexlorn_<language>.ts): the windows' titles and the menus'
#   access keys are those of the translation. The locale is made for the session with localedef (from
#   Debian's locales), as Wine takes the Windows program's language from a locale that the system has.
# (-noreset: an X server resets when its last client leaves, and refuses the clients that
# connect meanwhile; the short-lived xprop and xdotool calls that poll would make it reset
# under the window manager's start.)
# Needs what x_session.sh needs.
# shellcheck disable=SC2154 # kMoney and the layout's other names come from file_layout.sh
set -euo pipefail

launcher=()
wine=""
if [ "${1:-}" = "--wine" ]; then
  wine=$2
  launcher=("$wine")
  shift 2
fi
locale="" translations=""
if [ "${1:-}" = "--locale" ]; then
  locale=$2 translations=$3
  shift 3
fi
program=$1
# shellcheck source=/dev/null # written by the build
source "$2"
work=$(mktemp -d)
trap 'kill "${editor_pid:-}" "${wm_pid:-}" 2>/dev/null || true; chattr -R -i "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/x_session.sh"
# shellcheck source=SCRIPTDIR/sample_party.sh
source "$(dirname "$0")/sample_party.sh"
if [ -n "$wine" ]; then
  # Wine tells the window manager nothing of a menu: it shows the drop-down as a plain window without an
  # owner, which Qt titles with the program's name.
  file_menu_open() { program_window NORMAL none "Vexlorn" >/dev/null; }
fi

# The access key that a caption marks with "&", as xdotool names the key.
access_key() { sed -n 's/.*&\([[:alnum:]]\).*/\1/p' <<<"$1" | tr '[:upper:]' '[:lower:]'; }
file_key=f exit_key=e about_key=a
if [ -n "$locale" ]; then
  language_file="$translations/vexlorn_${locale%%.*}.ts"
  [ -f "$language_file" ] || language_file="$translations/vexlorn_${locale%%_*}.ts"
  [ -f "$language_file" ] || fail "no translation for $locale in $translations"
  translated() { text_in "$language_file" "$1"; }
  editor_title=$(translated "$editor_title")
  about_title=$(translated "$about_title")
  save_title=$(translated "$save_title")
  dialog_title="" # Qt's own, in Qt's translation: the file dialog is known by its place alone
  file_key=$(access_key "$(translated "&File")")
  exit_key=$(access_key "$(translated "&Exit")")
  about_key=$(access_key "$(translated "&About")")
  mkdir "$work/locales"
  localedef -i "${locale%%.*}" -c -f "${locale#*.}" "$work/locales/$locale" ||
    fail "localedef could not make the locale $locale (Debian's locales package)"
  # Only the locale names the language: the environment's own list of languages would come first.
  export LOCPATH="$work/locales" LC_ALL="$locale" LANG="$locale"
  unset LANGUAGE LC_MESSAGES
fi

byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
byte_is() { [ "$(byte_at "$1" "$2")" = "$3" ]; }
# A file that refuses writes even to root (and to Wine run as root, which ignores the read-only bits):
# immutable where the file system allows it, read-only for other users.
refuse_writes() { if [ "$(id -u)" -eq 0 ]; then chattr +i "$1"; else chmod a-w "$1"; fi; }
take_writes() { if [ "$(id -u)" -eq 0 ]; then chattr -i "$1"; else chmod u+w "$1"; fi; }
# wait_byte <file> <offset> <value> <what>: waits until the byte holds the value; a failure
# says which value is there instead.
wait_byte() {
    poll "$step_limit" byte_is "$1" "$2" "$3" || fail "waited $step_limit s for $4: byte $2 is $(byte_at "$1" "$2"), not $3"
}

# A state file with a tail beyond the regions: character 1 has Job 3 and Level 7, money 500 (sample_party.sh).
# Its folder's name is not ASCII: the typed name must reach the file system unchanged.
mkdir "$work/Bjørk 冒険"
state="$work/Bjørk 冒険/party.st0"
job=$((kCharacters + kFieldJob)) level=$((kCharacters + kFieldLevel))
make_keyboard_state_file "$state"

start_window_manager
# The X server's keyboard has no keys for the folder's letters: give three keys that the typed name does not
# use (` - =) those letters before the program starts, as a keyboard layout with them would. (xdotool would
# otherwise map a spare key for each letter only while typing it: the program may read the map after it was
# taken back, and Wine gives spare keys no Windows key code at all.)
xmodmap -e "keycode 49 = oslash Oslash" -e "keycode 20 = U5192" -e "keycode 21 = U967A"
# The program meets what a desktop gives it: a session bus, which it uses rather than start one of its own
# (through dbus-launch, which would leave its address in the program's home).
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run the session in desktop_session.sh"
# A home of its own, so that what the program leaves behind can be read at the end.
home="$work/home"
mkdir "$home"
if [ -n "$wine" ]; then
  launcher=(env HOME="$home" "$wine")
else
  launcher=(env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home")
fi
"${launcher[@]}" "$program" &
editor_pid=$!
wait_until "$start_limit" "the editor window \"$editor_title\"" found editor NORMAL none "$editor_title"
wait_until "$step_limit" "the keyboard on the new editor window" keyboard_on "$editor"

xdotool key --clearmodifiers ctrl+o
wait_until "$start_limit" "Ctrl+O to open the file dialog \"$dialog_title\" over the editor" \
    found dialog DIALOG "$editor" ${dialog_title:+"$dialog_title"}
wait_until "$step_limit" "the keyboard on the file dialog" keyboard_on "$dialog"
typed_name=$state
if [ -n "$wine" ]; then
  typed_name="Z:${state//\//\\}"
fi
xdotool type --delay 20 "$typed_name"
# Return while the name completion may still be open: the editor must get the keyboard back.
xdotool key Return
wait_until "$step_limit" "Return to close the file dialog" not_shown "$dialog"
wait_until "$step_limit" "the file dialog's completion popup to close" only_editor_shown
wait_until "$step_limit" "the keyboard back on the editor after the file dialog" keyboard_on "$editor"

# The focus is back on the character tabs: Tab to Job, Tab to Level, and type.
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 20 "42"
xdotool key Tab
xdotool key ctrl+a
xdotool type --delay 20 "300"
shot keyboard_session_edited.png
xdotool key ctrl+s

wait_byte "$state" "$job" 42 "Ctrl+S to save Job 42"
wait_byte "$state" "$level" 255 "Ctrl+S to save Level 300 clamped to 255"

# A save that the file refuses says so and keeps the edit: once the file takes writes again, the next
# save writes it.
refuse_writes "$state"
xdotool key ctrl+a
xdotool type --delay 20 "9"
xdotool key ctrl+s
wait_until "$step_limit" "Ctrl+S on a file that refuses writes to show \"$save_title\" over the editor" \
    found refusal DIALOG "$editor" "$save_title"
wait_until "$step_limit" "the keyboard on the failed save's message" keyboard_on "$refusal"
shot keyboard_session_refused.png
byte_is "$state" "$level" 255 || fail "the refused save changed Level to $(byte_at "$state" "$level")"
xdotool key Return
wait_until "$step_limit" "Return to close the failed save's message" not_shown "$refusal"
wait_until "$step_limit" "the keyboard back on the editor after the failed save" keyboard_on "$editor"
take_writes "$state"
xdotool key ctrl+s
wait_byte "$state" "$level" 9 "Ctrl+S, once the file takes writes again, to save the Level 9 kept from the refused save"

# About opens from the menu bar with its access key (Alt+A) and closes with Escape.
xdotool key "alt+$about_key"
wait_until "$step_limit" "Alt+$about_key to open \"$about_title\" over the editor" found about DIALOG "$editor" "$about_title"
wait_until "$step_limit" "the keyboard on the About window" keyboard_on "$about"
xdotool key Escape
wait_until "$step_limit" "Escape to close About" not_shown "$about"
wait_until "$step_limit" "the keyboard back on the editor after About" keyboard_on "$editor"

# File, Exit by access keys (Alt+F, E) ends the program.
xdotool key "alt+$file_key"
wait_until "$step_limit" "Alt+$file_key to open the File menu" file_menu_open
xdotool key "$exit_key"
wait_until "$step_limit" "File, Exit to end the program" editor_ended
status=0
wait "$editor_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with exit status $status after File, Exit"

# The program has ended, so the file holds all that the save wrote: what was not edited is as it was.
if ! byte_is "$state" "$kMoney" 244 || ! byte_is "$state" $((kMoney + 1)) 1; then
    fail "money changed: bytes $kMoney, $((kMoney + 1)) are $(byte_at "$state" "$kMoney")," \
        "$(byte_at "$state" $((kMoney + 1))), not 244, 1"
fi
if ! byte_is "$state" 599 85 || [ "$(stat -c %s "$state")" != 600 ]; then
    fail "the tail beyond the regions changed: byte 599 is $(byte_at "$state" 599), size $(stat -c %s "$state")"
fi

# What the program leaves behind: nothing of its own; only the history of Qt's open dialog (its last folder),
# which Qt keeps under the name "QtProject" for every Qt program of the user.
if [ -n "$wine" ]; then
  "$(dirname "$wine")/wineserver" -w # the registry reaches user.reg when Wine's server ends
  keys=$(grep -o '^\[Software\\\\[^]]*' "$WINEPREFIX/user.reg" | sed 's/^\[//' | grep -iE 'qtproject|vexlorn' | sort -u |
    tr '\n' ' ')
  [ "$keys" = 'Software\\QtProject\\OrganizationDefaults\\FileDialog ' ] ||
    fail "the registry holds other keys of Qt or Vexlorn than Qt's file dialog's: $keys"
else
  left=$(cd "$home" && find . -type f | sort | tr '\n' ' ')
  [ "$left" = './.config/QtProject.conf ' ] || fail "the program left in its home: $left"
  groups=$(grep -o '^\[[^]]*\]' "$home/.config/QtProject.conf" | tr '\n' ' ')
  [ "$groups" = '[FileDialog] ' ] || fail "QtProject.conf holds other groups than Qt's file dialog's: $groups"
fi
echo "keyboard session: 1 passed, 0 failed"
