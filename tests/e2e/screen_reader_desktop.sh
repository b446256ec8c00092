#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private desktop with a real screen reader, for one test: an X server, the accessibility bus, Orca
# speaking through speech-dispatcher's silent dummy module, and Orca's debug log, whose SPEECH OUTPUT
# lines are what a blind player would hear. Everything lives in a home folder of its own under `work`
# (the caller's temporary folder), and the caller runs in a PID namespace of its own, so that nothing
# outlives it. Sourced, after x_session.sh.
# Needs Xvfb, dbus-daemon, at-spi2-core, orca, speech-dispatcher and python3-speechd.
# shellcheck disable=SC2154,SC2034 # work and the limits come from the caller, which ends orca_pid

orca_log="$work/orca.log"

# The home folder, configuration and runtime folders that the desktop's programs use.
make_private_home() {
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/orca-prefs"
    chmod 700 "$XDG_RUNTIME_DIR"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
    # Without a driver that libao can open, speech-dispatcher fails to start and Orca retries it forever.
    echo "default_driver=null" >"$HOME/.libao"
}

# An X server on a display number that it picks itself among the free ones.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 "${VEXLORN_TEST_SCREEN:?set by the test}" -noreset -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    poll "$start_limit" test -s "$work/display" || fail "the X server did not start: $(cat "$work/xvfb.log")"
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    wait_until "$start_limit" "the X server on $DISPLAY" x_server_up
}

# Ends the X server with a signal that it handles, so that it removes its lock file and socket.
stop_x_server() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}

session_bus_up() { [ -s "$work/bus_address" ]; }
accessibility_bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
# What Orca has said so far, one utterance a line.
spoken() { { tr -d '\r' <"$orca_log"; } 2>/dev/null | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p"; }
orca_speaks() { spoken | grep -qxF "$1"; }

# The session bus, the accessibility bus and Orca, which starts speech-dispatcher itself.
start_screen_reader() {
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus_address" >"$work/dbus.log" 2>&1 &
    wait_until "$start_limit" "the session bus" session_bus_up
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus_address")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
    wait_until "$start_limit" "the accessibility bus" accessibility_bus_up
    # Orca writes its debug log through a buffer that it never flushes, and a line that waits there is
    # a line that the test cannot hear. Written to a terminal, Python flushes each line: the log goes
    # to a pseudo-terminal, whose every line script(1) writes to the file at once.
    script --quiet --flush --return --command \
        "orca -u '$work/orca-prefs' --debug-file=/dev/stdout 2>'$work/orca.out'" "$orca_log" \
        </dev/null >/dev/null 2>&1 &
    orca_pid=$!
    wait_until "$start_limit" "Orca to say that it is on (it said: $(tail -n3 "$work/orca.out" 2>/dev/null))" \
        orca_speaks "Screen reader on."
}

# --- What Orca said, stop by stop: the caller sets `transcript`, the file that each stop is written to ---------

mark=0
spoken_since_mark() { spoken | tail -n +$((mark + 1)); }
# heard <utterance>...: Orca has spoken each, whole, one after the other, since the mark.
heard() {
    local rest line
    rest=$(spoken_since_mark)
    for utterance in "$@"; do
        line=$(printf '%s\n' "$rest" | grep -nxF -m1 -- "$utterance" | cut -d: -f1) || return 1
        rest=$(printf '%s\n' "$rest" | tail -n +$((line + 1)))
    done
}
# press <keys>: presses the keys (xdotool's names) as a person does. A modifier goes down first and the
# key follows once Orca has echoed the modifier: a person's fingers are that slow, xdotool's are not.
# With a screen reader running, Qt hands every key to it before the program sees it, but matches a
# shortcut at once; an Alt pressed in the same instant as its letter then reaches the menu bar after
# the menu that the letter opened, and closes it again.
press() {
    local keys=$1 modifier key
    case "$keys" in
    alt+* | ctrl+* | shift+*)
        modifier=${keys%%+*} key=${keys#*+}
        local echo="left $modifier "
        [ "$modifier" = ctrl ] && echo="left control "
        xdotool keydown "$modifier"
        poll "$step_limit" heard "$echo" || { xdotool keyup "$modifier"; fail "Orca did not echo $modifier"; }
        xdotool key "$key" keyup "$modifier"
        ;;
    *) xdotool key --clearmodifiers "$keys" ;;
    esac
}
# stop <keys> <utterance>...: presses the keys and waits until Orca has spoken the utterances; a failure
# names what Orca said instead.
stop() {
    local keys=$1
    shift
    mark=$(spoken | wc -l)
    press "$keys"
    poll "$step_limit" heard "$@" ||
        fail "after $keys Orca was to say \"$(printf '%s | ' "$@")\" but said \"$(spoken_since_mark | paste -sd'|')\""
    printf '%s\t%s\n' "$keys" "$(spoken_since_mark | paste -sd'|' | sed 's/|/ | /g')" >>"$transcript"
}
