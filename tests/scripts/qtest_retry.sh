#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/windows/run_qtest.sh starts a Windows program once more when it wrote no results, says so loudly, and
# fails the second time that it would have to in one run of the tests. Run with a stand-in Wine that writes a
# program's results, or none, as each case asks.
#   qtest_retry.sh SOURCE_TREE
set -euo pipefail
source_tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=SCRIPTDIR/../support/test_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/test_helpers.sh"

# The stand-in: wine PROGRAM -o 'Z:\path,txt' writes the results for the first N starts of PROGRAM that
# "$work/<program>.silent" (a number, none when absent) does not make silent.
mkdir "$work/wine"
cat >"$work/wine/wine" <<'STUB'
#!/usr/bin/env bash
program=$(basename "$1" .exe) results=${3%,txt}
results=${results#Z:}
results=${results//\\//}
count="$WORK/$program.starts"
echo x >>"$count"
silent=$(cat "$WORK/$program.silent" 2>/dev/null || echo 0)
if [ "$(wc -l <"$count")" -gt "$silent" ]; then printf 'PASS   : %s\r\n' "$program" >"$results"; fi
STUB
printf '#!/bin/sh\n' >"$work/wine/wineserver"
chmod +x "$work/wine/"*
export WORK="$work" VEXLORN_QTEST_RETRIES="$work/retries.log"
run_qtest() { "$source_tree/tests/windows/run_qtest.sh" "$work/wine/wine" --no-window-manager "$work/$1.exe" 2>"$work/$1.err"; }

# A program that writes its results at once: started once, nothing said.
run_qtest first >"$work/out" || fail "a program that wrote its results failed: $(cat "$work/first.err")"
grep -q 'PASS   : first' "$work/out" || fail "its results were not printed: $(cat "$work/out")"
! grep -q RETRIED "$work/first.err" || fail "a program that wrote its results was started again"

# One that writes none at its first start: started again, said loudly, and counted.
echo 1 >"$work/second.silent"
run_qtest second >"$work/out" || fail "a program that wrote its results at its second start failed: $(cat "$work/second.err")"
grep -q '^RETRIED: ' "$work/second.err" || fail "the second start was not said: $(cat "$work/second.err")"
[ "$(wc -l <"$work/second.starts")" = 2 ] || fail "the program was not started exactly twice"

# A second such program in the same run: a failure, and it names the first.
echo 1 >"$work/third.silent"
if run_qtest third >"$work/out"; then fail "a second program without results in one run passed"; fi
grep -q 'second' "$work/third.err" || fail "the failure does not name the first retry: $(cat "$work/third.err")"

# A program that never writes results fails, also in a run without retries so far.
rm -f "$VEXLORN_QTEST_RETRIES"
echo 9 >"$work/fourth.silent"
if run_qtest fourth >"$work/out"; then fail "a program that never wrote results passed"; fi
echo "run_qtest: one second start said and allowed, a second one in the run failed"
