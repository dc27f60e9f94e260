#!/usr/bin/env bash
# Installs what is missing, builds, and starts the designer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
BUILD_TARGET=tarvelle "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/bin/tarvelle" "$@"
