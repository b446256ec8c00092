#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program speaks the language that its environment names, as a player's desktop sets it:
# LANGUAGE (a list, the most wanted first), or else LC_ALL, LC_MESSAGES or LANG; English where English,
# the C locale or a language without a translation comes first. Each case reads the window's title from
# the X server. For each translation it loads a state file through the file dialog and leaves a picture
# of the window, <shots>/vexlorn-window-<language>.png (docs/ holds copies).
# Usage, on the X server and with the environment that its test gives it (tests/CMakeLists.txt):
#   languages.sh path/to/vexlorn translations/ path/to/file_layout.sh shots/ "de fr ..."
# where the last is the build's list of languages.
# Needs what x_session.sh needs, python3 (to read the titles from the .ts files) and ImageMagick's import.
set -euo pipefail

program=$1 translations=$2
# shellcheck source=/dev/null # written by the build
source "$3"
shots=$4 languages=$5
work=$(mktemp -d)
trap 'kill "${editor_pid:-}" "${wm_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/sample_party.sh"

# The window's title as the translation file gives it; English for "en".
title_in() {
    [ "$1" != en ] || { echo "$editor_title"; return; }
    python3 - "$translations/vexlorn_$1.ts" "$editor_title" <<'PY'
import sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).iter('message'):
    if message.findtext('source') == sys.argv[2]:
        print(message.findtext('translation'))
PY
}

# A checksum of what the window shows now.
window_pixels() { /usr/bin/import -window "$1" rgb:- 2>/dev/null | md5sum; }
dialog_over_editor() { found dialog DIALOG "$editor"; }
loaded_and_still() {
    local now
    only_editor_shown || return 1
    now=$(window_pixels "$editor")
    [ "$now" != "$before" ] && [ "$now" = "${last:-}" ] || { last=$now; return 1; }
}

# case_of <language expected> <picture: yes|no> <variable=value...>: starts the program with only those
# of the locale's variables set, and checks the title.
case_of() {
    local language=$1 picture=$2 title
    shift 2
    title=$(title_in "$language")
    [ -n "$title" ] || fail "no title for $language in $translations"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$program" &
    editor_pid=$!
    wait_until "$start_limit" "the window titled \"$title\" with $*" found editor NORMAL none "$title"
    if [ "$picture" = yes ]; then
        wait_until "$step_limit" "the keyboard on the editor window" keyboard_on "$editor"
        before=$(window_pixels "$editor") last=""
        xdotool key --clearmodifiers ctrl+o
        wait_until "$start_limit" "Ctrl+O to open the file dialog" dialog_over_editor
        wait_until "$step_limit" "the keyboard on the file dialog" keyboard_on "$dialog"
        xdotool type --delay 10 "$state"
        xdotool key Return
        wait_until "$start_limit" "the window to show the loaded file" loaded_and_still
        /usr/bin/import -frame -window "$editor" "$shots/vexlorn-window-$language.png"
    fi
    kill "$editor_pid"
    wait "$editor_pid" 2>/dev/null || true
    editor_pid=""
    echo "$* shows \"$title\""
}

state="$work/party.st0"
make_state_file "$state"
mkdir -p "$shots"
start_window_manager

# Each language of the build's list, on a desktop of its own country: "de" in de_DE, "pt_BR" as it stands.
for language in $languages; do
    case $language in
    *_*) locale=$language ;;
    *) locale=${language}_$(echo "$language" | tr '[:lower:]' '[:upper:]') ;;
    esac
    case_of "$language" yes LANG="$locale.UTF-8"
done
case_of en no LANG=C.UTF-8
case_of en no LANG=nl_NL.UTF-8                       # no translation: English
case_of fr no LANG=C.UTF-8 LANGUAGE=nl:fr            # the first of the list with a translation
case_of en no LANG=de_DE.UTF-8 LANGUAGE=en_US:de     # English first
case_of it no LANG=de_DE.UTF-8 LC_MESSAGES=it_IT.UTF-8
case_of ja no LC_ALL=ja_JP.UTF-8 LANG=de_DE.UTF-8
case_of pt_BR no LANG=pt_PT.UTF-8                    # Portuguese of another country
