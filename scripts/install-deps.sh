#!/usr/bin/env bash
# Installs what building, running and testing the program need on Debian 12.
# usage: scripts/install-deps.sh [run|test]
set -euo pipefail
purpose="${1:-test}"

packages=(cmake g++ make pkg-config qt6-base-dev libjpeg62-turbo-dev fonts-dejavu-core
          xvfb x11-utils xdotool imagemagick)
if [ "$purpose" = test ]; then
    packages+=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
              dpkg-dev desktop-file-utils file qt6-base-private-dev)
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
