#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (AddressSanitizer and UBSan included) into build-fuzz/ and
# runs each for the given number of seconds, one after the other.
#   scripts/fuzz.sh SECONDS [NAME...]    NAME: a folder of fuzz/corpus/ (all of them by default)
# The seeds in fuzz/corpus/NAME/ are only read; inputs that reach new code are kept in
# build-fuzz/corpus/NAME/ for the next run, and an input that breaks a property is written to
# build-fuzz/findings/. Replay one with: build-fuzz/fuzz/NAME_fuzz FILE
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/ensure_packages.sh"

seconds=${1:?usage: scripts/fuzz.sh SECONDS [NAME...]}
shift
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for folder in "$root"/fuzz/corpus/*/; do names+=("$(basename "$folder")"); done
fi

require_packages clang libclang-rt-14-dev
build="$root/build-fuzz"
targets=()
for name in "${names[@]}"; do targets+=(--target "${name}_fuzz"); done
(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --parallel "$(nproc)" "${targets[@]}")

mkdir -p "$build/findings" "$build/logs"
for name in "${names[@]}"; do
  mkdir -p "$build/corpus/$name"
  log="$build/logs/$name.log"
  echo "Fuzzing $name for $seconds s (log: $log)"
  if ! "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
    "$build/corpus/$name" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAIL: fuzzing $name found an input that breaks a property (above; the input is in $build/findings/)" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" | tr '\n' ' '
  echo "corpus: $(find "$build/corpus/$name" -type f | wc -l) inputs"
done
