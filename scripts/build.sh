#!/usr/bin/env bash
# Configures (once) and builds one build tree: every target, or only those
# named with --target.
#   scripts/build.sh <build-dir> [--target <name>]... [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
options=()
targets=()
while (($# > 0)); do
  if [[ $1 == --target ]]; then
    targets+=(--target "$2")
    shift 2
  else
    options+=("$1")
    shift
  fi
done
# Configure when the tree is new or options are given, so a tree made
# earlier with other options (say, without the sanitizers) takes these.
if [[ ! -f "$dir/build.ninja" || ${#options[@]} -gt 0 ]]; then
  cmake -S . -B "$dir" -G Ninja "${options[@]}" > /dev/null
fi
cmake --build "$dir" "${targets[@]}"
