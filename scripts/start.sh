#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build --target kalvo-kredit -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/src/app/kalvo-kredit "$@"
