#!/usr/bin/env bash
# Writes the golden dumps of the chart tests (tests/golden/*.txt, one
# drawing call a line) anew from the current build, for when a change of the
# drawing is intended. Review their diff before committing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" -j2 --target app_tests
KK_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$build/tests/app/app_tests" --gtest_filter='ChartPagesTest.Golden*'
git -C "$root" status --short -- tests/golden
