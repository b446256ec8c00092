#!/usr/bin/env bash
# Times the editor from process start until its window is mapped, and reads its memory then,
# over several runs under Xvfb. Usage: xvfb-run -a bench/startup.sh [build/vexlorn] [runs]
set -euo pipefail
program=${1:-build/vexlorn}
runs=${2:-10}
# A window manager, as on a desktop; it also keeps the X server from resetting between runs.
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$program" &
    pid=$!
    # Polled every 10 ms: xdotool's own --sync waits half a second between looks.
    until xdotool search --onlyvisible --name "Quendra \(NES\) Save State Editor" >/dev/null 2>&1; do
        sleep 0.01
    done
    end=$(date +%s%N)
    sleep 0.3
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $rss"
done | sort -n | awk '{ms[NR] = $1; kb[NR] = $2} END {
    printf "window shown: median %d ms (min %d, max %d) over %d runs; resident memory: median %.1f MiB\n",
        ms[int((NR + 1) / 2)], ms[1], ms[NR], NR, kb[int((NR + 1) / 2)] / 1024 }'
