#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds, starting from a
# scratch copy of its saved corpus so the repository is not written to.
#   scripts/fuzz_smoke.sh <fuzz-build-dir> <seconds>
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
seconds=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in $(find "$dir/fuzz" -type f -executable -name 'fuzz_*' | sort); do
  name=$(basename "$target")
  mkdir -p "$scratch/$name"
  if [[ -d fuzz/corpus/$name ]]; then
    cp -r "fuzz/corpus/$name/." "$scratch/$name/"
  fi
  echo "-- $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$scratch/" "$scratch/$name" 2>"$scratch/$name.log" || {
      tail -n 60 "$scratch/$name.log"
      exit 1
    }
  grep -E "^Done|#[0-9]+.*DONE" "$scratch/$name.log" | tail -n 1 || true
done
