#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [[ -x build/src/app/kalvo-kredit ]]; then
  exec build/src/app/kalvo-kredit "$@"
fi
echo "Built. The main window is not part of this build yet."
