#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal suite, the
# same suite under AddressSanitizer and UBSan, and a short run of every fuzz
# target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# A private print queue for the print test, stopped again when this script
# ends, also on failure.
source scripts/print_queue.sh
print_queue_start

echo "== tests"
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== tests under AddressSanitizer and UBSan"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKK_SANITIZE=ON -DKK_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz smoke"
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKK_FUZZ=ON -DKK_BENCH=OFF
scripts/fuzz_smoke.sh build-fuzz "${FUZZ_SECONDS:-8}"

echo "== all tests passed"
