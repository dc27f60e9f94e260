#!/usr/bin/env bash
# Installs what is missing, builds, runs every test offscreen, then the fuzz targets for a
# bounded time (scripts/fuzz.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)" --timeout 300
"$root/scripts/fuzz.sh"
