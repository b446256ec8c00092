#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every process that a run of test.sh starts carries the run's mark in its environment, also those that leave
# its process tree (Wine's server, a session bus, a build's compilers in a process group of their own), so
# that the run can end each one that is still running, however it ends. Sourced.

# mark_run: puts this shell's mark into the environment of every program that it starts from now on. The
# mark holds the shell's process number, so a run started inside another run has a mark of its own.
mark_run() {
  run_mark="VEXLORN_TEST_RUN_$$"
  export "$run_mark=1"
}

# marked_processes MARK: prints the process numbers of the running processes whose environment holds MARK.
# A shell's own environment is the one it was started with: the shell that set the mark is not listed.
marked_processes() {
  grep -las --null-data "^$1=" /proc/[0-9]*/environ | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p'
  return 0
}

# end_marked_processes: ends every process of this run that still runs: asked first (SIGTERM, so that a build
# stops cleanly and resumes on the next run), then, after ten seconds, killed. Programs started from here on
# carry no mark.
end_marked_processes() {
  local mark=${run_mark:?mark_run first} pids round
  unset "$mark"
  for round in $(seq 1 100); do
    mapfile -t pids < <(marked_processes "$mark")
    [ ${#pids[@]} -gt 0 ] || return 0
    if [ "$round" -le 50 ]; then
      kill -TERM "${pids[@]}" 2>/dev/null || true
    else
      kill -KILL "${pids[@]}" 2>/dev/null || true
    fi
    sleep 0.2
  done
  echo "test.sh: processes of this run outlived SIGKILL: ${pids[*]}" >&2
}
