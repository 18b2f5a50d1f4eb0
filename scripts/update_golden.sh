#!/usr/bin/env bash
# Writes the golden images of the chart tests anew from the current build,
# for when a change of the drawing is intended. Review the new images (and
# their diff) before committing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target app_tests
KK_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$build/tests/app/app_tests" --gtest_filter='ChartPagesTest.Golden*'
git -C "$root" status --short -- tests/golden
