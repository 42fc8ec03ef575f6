#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under 64-bit Wine in the given Wine prefix, creating
# the prefix first if needed. CTest runs every test program of the Windows
# build through it (the build's CMAKE_CROSSCOMPILING_EMULATOR).
# usage: scripts/windows/wine-run.sh WINEPREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX="$1"
shift
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
prepare_wine_prefix

# Wine hands no variable named QT_* to the program, but passes WINEQT_X on as
# QT_X: so the tests' QT_QPA_PLATFORM=offscreen and the like still arrive.
for name in $(compgen -e); do
    if [[ "$name" == QT_* ]]; then
        export "WINE$name=${!name}"
    fi
done
exec "${wine_command[@]}" "$@"
