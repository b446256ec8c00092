# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks. wait_for_window PID SECONDS_BETWEEN_LOOKS LOOKS WHAT: returns
# once process PID shows a window; after LOOKS looks without one, kills it and ends the script.
wait_for_window() {
    local pid=$1 interval=$2 looks=$3 what=$4 tries=0
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt "$looks" ]; then
            echo "$(basename "$0"): no window from $what" >&2
            kill "$pid"
            exit 1
        fi
        sleep "$interval"
    done
}
