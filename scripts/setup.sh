#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; quiet when nothing is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libqscintilla2-qt6-dev
          libgtest-dev libgmock-dev libbenchmark-dev fontconfig fonts-dejavu-core
          clang libclang-rt-14-dev)
if [ "${WITH_DISPLAY:-0}" = 1 ]; then packages+=(xvfb xauth); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
