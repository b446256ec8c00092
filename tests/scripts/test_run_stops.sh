#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./test.sh ends every process that it started, however it ends: when a stage fails, on Ctrl+C (SIGINT to its
# process group), on SIGTERM to it alone, and when every stage passes. Runs the tree's own test.sh in a copy of
# the tree whose stages are stand-ins: the Qt for Windows build is a process that outlives its parent in a
# session of its own (as Wine's server or a compiler in its own process group does), and the Linux suite is a
# ctest that fails, passes, or runs until it is stopped.
#   test_run_stops.sh SOURCE_TREE
set -euo pipefail
source_tree=$1
work=$(mktemp -d)
# Every process of a run under test carries this in its environment, whatever test.sh itself does to mark them.
token="VEXLORN_STOP_TEST_$$"
export "$token=1"
left_processes() { # in a subshell without the token, so that the scan's own programs never carry it
  (
    unset "$token"
    grep -las --null-data "^$token=" /proc/[0-9]*/environ | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p'
  )
  return 0
}
describe() { local pid; for pid in "$@"; do echo "    $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"; done; }
clean_up() {
  unset "$token"
  local pids
  mapfile -t pids < <(left_processes)
  [ ${#pids[@]} -eq 0 ] || kill -KILL "${pids[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap clean_up EXIT
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"
poll() { # poll SECONDS COMMAND...: until the command succeeds, or fails after the seconds
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# The copy: test.sh and what it sources to end its processes, as they are; the rest stands in.
tree="$work/tree"
mkdir -p "$tree/scripts" "$tree/bin"
cp "$source_tree/test.sh" "$tree/"
cp "$source_tree/scripts/run_mark.sh" "$tree/scripts/"
cat >"$tree/scripts/ensure_packages.sh" <<'STUB'
vexlorn_build_packages=() vexlorn_test_packages=() vexlorn_stage_packages=() vexlorn_windows_packages=()
vexlorn_web_packages=()
ensure_packages() { :; }
configure_vexlorn() { :; }
build_vexlorn() { :; }
STUB
# Qt for Windows and for the browser: builds that leave a process in a session of their own, then run on, or
# end at once.
for qt in windows_qt web_qt; do
  cat >"$tree/scripts/$qt.sh" <<STUB
#!/usr/bin/env bash
setsid -f sleep 1000
touch "\$STUB_DIR/${qt}_started"
if [ "\$STUB_MODE" != pass ]; then sleep 1000; fi
STUB
done
# The Linux suite: leaves a process of its own behind, then fails, passes, or runs until it is stopped.
cat >"$tree/bin/ctest" <<'STUB'
#!/usr/bin/env bash
sleep 1000 &
touch "$STUB_DIR/ctest_started"
case $STUB_MODE in
fail) exit 1 ;;
pass) exit 0 ;;
*) sleep 1000 ;;
esac
STUB
for stage in compilers fuzz sanitize web_tests windows_tests; do printf '#!/usr/bin/env bash\nexit 0\n' >"$tree/scripts/$stage.sh"; done
chmod +x "$tree/test.sh" "$tree/scripts/"*.sh "$tree/bin/ctest"

# run MODE HOW EXPECTED_STATUS: runs the copy's test.sh in a session of its own, the stages behaving as MODE
# says; HOW is how it is stopped: "end" (it ends by itself), "sigint" (Ctrl+C: SIGINT to its process group)
# or "sigterm" (SIGTERM to test.sh alone), once both stand-ins have started.
run() {
  local mode=$1 how=$2 expected=$3 status=0 pid left
  export STUB_DIR="$work/$mode-$how" STUB_MODE=$mode
  mkdir -p "$STUB_DIR"
  (PATH="$tree/bin:$PATH" exec setsid "$tree/test.sh" >"$STUB_DIR/log" 2>&1) &
  pid=$!
  if [ "$how" != end ]; then
    poll 60 test -e "$STUB_DIR/ctest_started" || fail "$mode/$how: the stand-in ctest never started: $(cat "$STUB_DIR/log")"
    poll 60 test -e "$STUB_DIR/windows_qt_started" || fail "$mode/$how: the stand-in Qt for Windows build never started"
    poll 60 test -e "$STUB_DIR/web_qt_started" || fail "$mode/$how: the stand-in Qt for the browser build never started"
    case $how in
    sigint) kill -INT -- "-$pid" ;;
    sigterm) kill -TERM "$pid" ;;
    esac
  fi
  wait "$pid" || status=$?
  [ "$status" = "$expected" ] || fail "$mode/$how: test.sh ended with status $status, not $expected: $(cat "$STUB_DIR/log")"
  mapfile -t left < <(left_processes)
  if [ ${#left[@]} -gt 0 ]; then
    describe "${left[@]}" >&2
    fail "$mode/$how: test.sh returned and left these processes of its run running (above)"
  fi
  echo "$mode/$how: status $status, no process left"
}

run fail end 1
run hang sigint 130
run hang sigterm 143
run pass end 0
