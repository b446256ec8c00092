#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole tree (program, tests, benchmarks) as a packager would, in Release, once with gcc into
# build-gcc-release/ and once with clang into build-clang-release/, with warnings as errors: a warning
# either compiler reports fails the stage. Nothing is run; build/ stays as it is.
#   scripts/compilers.sh [gcc|clang ...]    the compilers named (both by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/ensure_packages.sh"

compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(gcc clang)

for compiler in "${compilers[@]}"; do
  case $compiler in
  gcc) ;;
  clang) require_packages clang ;;
  *)
    echo "usage: scripts/compilers.sh [gcc|clang ...]" >&2
    exit 2
    ;;
  esac
  build="$root/build-$compiler-release"
  echo "Building with $compiler, Release, warnings as errors, into $build"
  (cd "$root" && cmake --preset "release-$compiler" >/dev/null && cmake --build --preset "release-$compiler" --parallel "$(nproc)")
done
