# SPDX-License-Identifier: GPL-3.0-or-later
# What building with Debian's emscripten needs. Source it; it exports EMSDK
# and NODE_PATH.
#
# Qt for WebAssembly finds emscripten through an emsdk: $EMSDK/.emscripten
# names the root as EMSCRIPTEN_ROOT, and $EMSDK/<root>/emcc is run for its
# version. Debian installs emscripten as /usr/share/emscripten with its
# commands in /usr/bin, so a small emsdk-shaped folder of links stands in
# for one (in the cache, beside the prefixes built with it). Emscripten's own
# JavaScript tools take acorn from Debian's node-acorn.

: "${ZUMBELAT_WEB_CACHE:?set ZUMBELAT_WEB_CACHE before sourcing emsdk-env.sh}"
export EMSDK="$ZUMBELAT_WEB_CACHE/emsdk"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

if [ ! -f "$EMSDK/.emscripten" ]; then
    mkdir -p "$EMSDK/upstream/emscripten"
    for entry in /usr/share/emscripten/*; do
        ln -sfn "$entry" "$EMSDK/upstream/emscripten/$(basename "$entry")"
    done
    for command in emcc em++ emar emranlib em-config emcmake emmake; do
        ln -sfn "/usr/bin/$command" "$EMSDK/upstream/emscripten/$command"
    done
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
fi
