#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that a save killed at any moment leaves the state file with its old bytes or its new
# ones, never a mix of the two. One load, edits and save (vexlorn_save_once) makes some hundred
# system calls, from the dynamic loader's first to the exit; the program runs once per call,
# each time on a fresh copy of the same file, and strace kills it with SIGKILL as it enters that
# call, so that the call never runs. Every run must really die at its call, and the file after it
# must equal the old one or the one that a whole save gives.
#   save_killed_at_every_call.sh path/to/vexlorn_save_once
# Exits 77 when strace is missing or this machine does not let it trace.
#
# strace counts `when=N` per system call, not across them: inject=pread64:...:when=8 strikes the
# eighth pread64 of the run. A call that is the Kth named S so far is therefore struck by
# inject=S:...:when=K. The program's own execve is the one call that strace never strikes (it is
# still starting its tracee then): that run starts the program through env, whose exec of it is.
set -euo pipefail

helper=${1:?usage: save_killed_at_every_call.sh path/to/vexlorn_save_once}

# shellcheck source=SCRIPTDIR/strace_support.sh
source "$(dirname "$0")/strace_support.sh"
old="$work/old.state"
new="$work/new.state"
copy="$work/run.state"
log="$work/run.log"
errors="$work/strace.err"

# Bytes past the 512 of the file's head too: a save must leave them as they are.
head -c 600 /dev/urandom >"$old"
cp "$old" "$new"
"$helper" "$new"
if cmp -s "$old" "$new"; then
  echo "FAIL: a whole save left the file as it was; the edits should have changed it" >&2
  exit 1
fi

# The run's calls, in order, from a traced run that nothing strikes.
cp "$old" "$copy"
ASAN_OPTIONS="$traced_asan" strace -qq -s 4096 -o "$log" "$helper" "$copy"
if ! cmp -s "$copy" "$new"; then
  echo "FAIL: the save under strace wrote other bytes than without it" >&2
  exit 1
fi
grep -E '^[a-z0-9_]+\(' "$log" >"$work/calls.log" || true
mapfile -t calls < <(grep -oE '^[a-z0-9_]+\(' "$work/calls.log" | tr -d '(')
total=${#calls[@]}
if [ "$total" -eq 0 ] || [ "${calls[0]}" != execve ]; then
  echo "FAIL: strace showed no run starting with execve (calls seen: $total)" >&2
  exit 1
fi
# From the save's open of the file (its second open) to the exit: the save, its reload, the end.
path_opens=$(grep -nF "\"$copy\"" "$work/calls.log" | grep -E '^[0-9]+:open(at)?\(' | cut -d: -f1)
save_start=$(sed -n 2p <<<"$path_opens")
if [ -z "$save_start" ]; then
  echo "FAIL: the traced run did not open the file twice" >&2
  exit 1
fi
save_and_after=$((total - save_start + 1))

declare -A struck=() # calls of each name so far
declare -A ended=()  # "old" or "new" per name, as the runs killed at that name left the file
runs=0 olds=0 news=0 failures=0

# Runs the program on a fresh copy, killed as it enters the Nth call of NAME, which strace then
# shows as the SHOWN-th; ARGS go before the program (env for its execve). Fails the test unless
# it died there and left OLD or NEW.
kill_at() {
  local name=$1 n=$2 index=$3 shown=$4
  shift 4
  local status=0 where="$name #$n (call $index of $total)"
  cp "$old" "$copy"
  # The braces keep bash from announcing each killed job.
  {
    ASAN_OPTIONS="$traced_asan" strace -q -o "$log" -e trace="$name" \
      -e inject="$name":signal=SIGKILL:when="$n" "$@" "$helper" "$copy" >/dev/null 2>"$errors"
  } 2>/dev/null || status=$?
  runs=$((runs + 1))
  if [ "$status" -ne 137 ] || [ "$(tail -n 1 "$log")" != "+++ killed by SIGKILL +++" ] ||
    [ "$(grep -c "^$name(" "$log")" -ne "$shown" ]; then
    echo "FAIL: the run to be killed at $name #$n (call $index of $total) was not killed there" \
      "(exit status $status)" >&2
    cat "$errors" >&2
    failures=$((failures + 1))
  elif cmp -s "$copy" "$old"; then
    olds=$((olds + 1))
    ended[$name]+=" old"
  elif cmp -s "$copy" "$new"; then
    news=$((news + 1))
    ended[$name]+=" new"
  else
    echo "FAIL: killed at $where, the file holds neither its old bytes nor its new ones" \
      "(bytes unlike the old: $(cmp -l "$old" "$copy" | wc -l), unlike the new: $(cmp -l "$new" "$copy" | wc -l))" >&2
    failures=$((failures + 1))
  fi
}

kill_at execve 1 1 2 env # env's own execve is shown first
for ((i = 1; i < total; i++)); do
  name=${calls[i]}
  struck[$name]=$((${struck[$name]:-0} + 1))
  kill_at "$name" "${struck[$name]}" $((i + 1)) "${struck[$name]}"
done

echo "$runs killed runs, one at each call of the run: $olds left the old file, $news the new one"
if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures of $runs killed runs broke the file or were not killed where meant" >&2
  exit 1
fi
# Kills that landed everywhere: before the file was touched, inside the save's write and flush,
# and in the reload and exit after it.
if [ "$runs" -ne "$total" ] || [ "$runs" -le "$save_and_after" ] || [ "$olds" -eq 0 ] ||
  [ "$news" -eq 0 ] || [ -z "${ended[pwrite64]:-}" ] || [ -z "${ended[fdatasync]:-}" ]; then
  echo "FAIL: the kills did not cover the run: $runs runs for $total calls," \
    "$save_and_after of them from the save on, $olds old, $news new," \
    "pwrite64:${ended[pwrite64]:- none} fdatasync:${ended[fdatasync]:- none}" >&2
  exit 1
fi
