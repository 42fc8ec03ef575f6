# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one stage of a build or test script and says how long it took, on
# standard error: "== NAME: N s". Source this file, then
#
#   stage NAME COMMAND...
stage() {
    local name="$1" start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s" >&2
}
