#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind player's keyboard session with a real screen reader: Orca runs headless on a private desktop
# (screen_reader_desktop.sh) and every stop of the session is checked against what Orca spoke, read from
# its debug log: the control's name and its whole value. It loads a state file through the open dialog,
# Tabs through every stop of the character page and of the items tab, moves between the characters, steps
# the item list and the slot scroller, saves, opens About and the File menu; then it loads ten times in a
# row, and the keyboard must be back in the window after each. Starts and ends everything itself, in a
# PID namespace of its own; writes what Orca said at each stop to orca_transcript.txt (orca_transcript_de_DE.txt
# for --locale de_DE.UTF-8) in VEXLORN_SHOT_DIR
# (or the temporary folder).
# Usage: orca_session.sh [--locale LOCALE TRANSLATIONS] path/to/vexlorn path/to/file_layout.sh
#   --locale: the program starts in that locale (de_DE.UTF-8), as a desktop set to it starts it, and every
#   text of the program that Orca speaks is checked in that language, from the .ts file in TRANSLATIONS, and
#   the file dialog's from Qt's own translation; the ten loads are left to the English session. Orca itself
#   speaks its own words (a control's role, "selected") in the session's language, English.
# Needs what x_session.sh and screen_reader_desktop.sh need, and unshare (util-linux).
# shellcheck disable=SC2154 # kCharacters and the layout's other names come from file_layout.sh
set -euo pipefail

if [ "${VEXLORN_OWN_PID_NAMESPACE:-}" != 1 ]; then
    # Every process that the session starts (daemons that leave their parent too) ends with it.
    user_namespace=()
    [ "$(id -u)" -eq 0 ] || user_namespace=(--user --map-root-user)
    VEXLORN_OWN_PID_NAMESPACE=1 exec unshare "${user_namespace[@]}" --pid --fork --kill-child --mount-proc \
        "$0" "$@"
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
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$here/../support/test_helpers.sh" # before x_session.sh, whose fail says more
source "$here/x_session.sh"
source "$here/screen_reader_desktop.sh"

# said <English> [<count>] [<argument>...]: the program's text as Orca speaks it in the session's language,
# its access key's "&" dropped.
language_file="" qt_language_file=""
said() { text_in "$language_file" "$@" | sed 's/&\([^&]\)/\1/; s/&&/\&/g'; }
said_by_qt() { text_in "$qt_language_file" "$@" | sed 's/&\([^&]\)/\1/; s/&&/\&/g'; }
# The access key that a caption marks with "&", as xdotool names the key.
access_key() { text_in "$language_file" "$1" | sed -n 's/.*&\([[:alnum:]]\).*/\1/p' | tr '[:upper:]' '[:lower:]'; }
program_locale=()
if [ -n "$locale" ]; then
    language_file="$translations/vexlorn_${locale%%.*}.ts"
    [ -f "$language_file" ] || language_file="$translations/vexlorn_${locale%%_*}.ts"
    [ -f "$language_file" ] || fail "no translation for $locale in $translations"
    qt_language_file="$work/qtbase.ts"
    "${VEXLORN_LCONVERT:?set by the test}" -i "${VEXLORN_QT_TRANSLATIONS:?set by the test}/qtbase_${locale%%_*}.qm" \
        -o "$qt_language_file" ||
        fail "no Qt translation for $locale (qt6-translations-l10n)"
    editor_title=$(said "$editor_title")
    about_title=$(said "$about_title")
    mkdir "$work/locales"
    localedef -i "${locale%%.*}" -c -f "${locale#*.}" "$work/locales/$locale" ||
        fail "localedef could not make the locale $locale (Debian's locales package)"
    # Only the program's locale names the language: Orca and the desktop stay as they are.
    program_locale=(env -u LANGUAGE -u LC_MESSAGES LOCPATH="$work/locales" LC_ALL="$locale" LANG="$locale")
fi
transcript="${VEXLORN_SHOT_DIR:-$work}/orca_transcript${locale:+_${locale%%.*}}.txt"
cleanup() {
    local status=$?
    # Whatever is left ends with this namespace; the X server is ended first, so that it cleans up.
    kill "${editor_pid:-}" "${orca_pid:-}" "${wm_pid:-}" 2>/dev/null || true
    if [ "$status" != 0 ] && [ -n "${VEXLORN_SHOT_DIR:-}" ]; then
        # What Orca and the program logged, to tell why.
        cp "$orca_log" "$VEXLORN_SHOT_DIR/orca_session_failure_orca.log" 2>/dev/null || true
        cp "$work/program.log" "$VEXLORN_SHOT_DIR/orca_session_failure_program.log" 2>/dev/null || true
    fi
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

# --- A state file with a value of its own in every box -----------------------------------------------------

state="$work/party.st0"
head -c "$kHeadSize" /dev/zero >"$state"
field() { put_byte "$state" $((kCharacters + $1)) "$2"; }
field "$kFieldJob" 173
field "$kFieldLevel" 8
field "$kFieldExpLow" 0xA0
field $((kFieldExpLow + 1)) 0x86
field "$kFieldExpHigh" 1
field "$kFieldHPL" 0x0F # 9999
field $((kFieldHPL + 1)) 0x27
field "$kFieldHPR" 0xD2 # 1234
field $((kFieldHPR + 1)) 0x04
field "$kFieldSkill" 42
field "$kFieldSTRL" 11
field "$kFieldSTRR" 12
field "$kFieldAGIL" 21
field "$kFieldAGIR" 22
field "$kFieldVITL" 31
field "$kFieldVITR" 32
field "$kFieldINTL" 41
field "$kFieldINTR" 42
field "$kFieldSPTL" 8
field "$kFieldSPTR" 52
field "$kFieldATKL" 61
field "$kFieldATKR" 62
field "$kFieldGRDL" 71
field "$kFieldGRDR" 72
field "$kFieldMagEvd" 81
field "$kFieldMagDef" 82
field "$kFieldHit" 99
field "$kFieldEvd" 100
put_byte "$state" $((kCharacters + kRecord + kFieldJob)) 5 # the second character
put_byte "$state" "$kCPoints" 12
for i in 0 1 2 3; do put_byte "$state" $((kMoney + i)) $(((9999999 >> (8 * i)) & 255)); done
put_byte "$state" "$kItemIds" 28
put_byte "$state" $((kItemIds + 1)) 29
put_byte "$state" "$kItemAmounts" 5
put_byte "$state" $((kItemAmounts + 1)) 99

# --- The desktop, the screen reader and the program ---------------------------------------------------------

make_private_home
start_x_server
start_window_manager
start_screen_reader
: >"$transcript"
mark=$(spoken | wc -l)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${program_locale[@]}" "$program" >"$work/program.log" 2>&1 &
editor_pid=$!
wait_until "$start_limit" "the editor window \"$editor_title\"" found editor NORMAL none "$editor_title"
wait_until "$step_limit" "the keyboard on the new editor window" keyboard_on "$editor"
poll "$start_limit" heard "$editor_title frame." ||
    fail "Orca did not announce the new window: it said \"$(spoken_since_mark | paste -sd'|')\""

# load <what>: File, Load by Ctrl+O, the file's name typed once Orca has read the dialog's name box, Return;
# then the dialog is gone, the keyboard is back on the editor and Orca is back on the character tabs.
load() {
    stop ctrl+o "$(said_by_qt "File &name:") text."
    found dialog DIALOG "$editor" "$(said_by_qt "Open")" || fail "$1: Ctrl+O showed no file dialog over the editor"
    xdotool type --delay 20 "$state"
    stop Return "P.1 page tab list."
    wait_until "$step_limit" "$1: the file dialog to close" not_shown "$dialog"
    wait_until "$step_limit" "$1: no popup of the file dialog left" only_editor_shown
    wait_until "$step_limit" "$1: the keyboard back on the editor" keyboard_on "$editor"
}

load "the first load"

# --- The character page, every stop of P.1 ------------------------------------------------------------------
stop Tab "$(said Job) text." "173 selected."
stop Tab "$(said Level) text." "8 selected." "$(said "experience %1" 100000)."
stop Tab "$(said "No ailments") check box checked."
stop Tab "$(said "HP, left box") text." " 4 9 characters selected."
stop Tab "$(said "HP, right box") text." "1234 selected."
stop Tab "$(said Skill) text." "42 selected."
for pair in "STR 11 12" "AGI 21 22" "VIT 31 32" "INT 41 42" "SPT 8 52" "ATK 61 62" "GRD 71 72"; do
    read -r name left right <<<"$pair"
    stop Tab "$(said "$name, left box") text." "$left selected."
    stop Tab "$(said "$name, right box") text." "$right selected."
done
stop Tab "$(said "MagEvd %, magic evasion") text." "81 selected."
stop Tab "$(said "MagDef, magic defence") text." "82 selected."
stop Tab "$(said "Hit %") text." "99 selected."
stop Tab "$(said "Evd %, evasion") text." "100 selected."

# --- The items tab, every stop ---------------------------------------------------------------------------------
# The slot scroller says its caption without the colon: "Item #01" at the first slot, as the label shows it.
first_slot=$(said "Item #01:" | python3 -c 'import sys; print(sys.stdin.read().strip().removesuffix(":").strip())')
stop Tab "$(said Misc.) page tab list."
stop Tab "C Points text." "12 selected."
stop Tab "$(said Money) text." " 7 9 characters selected."
stop Tab "$(said "Item #01:") combo box." "28-Blood."
stop Down "notification 29-Holy."
stop Up "notification 28-Blood."
stop Tab "$(said "Inventory slot") scroll bar 1." "$(said "%1: %2, amount %n" 5 "$first_slot" 28-Blood)."
stop Down "notification $(said "%1: %2, amount %n" 99 "$(said "Item #%1" 2)" 29-Holy)."
stop Up "notification $(said "%1: %2, amount %n" 5 "$(said "Item #%1" 1)" 28-Blood)."
stop Tab "$(said "Have all jobs") check box not checked."
stop Tab "$(said Amount) text." "5 selected."

# --- The character tabs ---------------------------------------------------------------------------------------
stop Tab "P.1 page tab list."
stop Right "P.2 page tab."
stop Tab "$(said Job) text." "5 selected."
stop shift+Tab "P.2 page tab list."
stop Left "P.1 page tab."

# --- Save, About, the File menu -------------------------------------------------------------------------------
stop ctrl+s "notification $(said "Saved %1." party.st0)"
stop "alt+$(access_key "&About")" "$about_title dialog." "$(said Credits) read only text." \
    "$(said "${VEXLORN_ABOUT_FIRST_LINE:?set by the test}")"
stop Escape "P.1 page tab list."
stop "alt+$(access_key "&File")" "$(said "&Load")."
stop Down "$(said "&Save")."
stop Down "$(said "&Exit")."
stop Escape "$(said "&File")."
stop Escape "P.1 page tab list."

# --- Ten loads in a row ------------------------------------------------------------------------------------------
[ -n "$locale" ] || for load_number in $(seq 10); do
    load "load $load_number of 10"
    stop Tab "Job text." "173 selected."
    stop shift+Tab "P.1 page tab list."
done

stop "alt+$(access_key "&File")" "$(said "&Load")."
xdotool key "$(access_key "&Exit")"
wait_until "$step_limit" "File, Exit to end the program" editor_ended
status=0
wait "$editor_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with exit status $status after File, Exit"
echo "orca session: 1 passed, 0 failed"
