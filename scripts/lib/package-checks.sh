# SPDX-License-Identifier: GPL-3.0-or-later
# The checks a Debian package passes, shared by the scripts that check one
# (scripts/package-check.sh, tests/packaging/cross-package-check.sh): each
# prints PASS or FAIL with what it found, and counts it.
#
#   pass TEXT / fail TEXT       a check's outcome, counted in passed / failed
#   details FILE                the file indented, under a check
#   check_lintian DEB LOG       lintian finds no error and no warning
#                               (its report in LOG, shown either way)

passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
details() { sed 's/^/      /' "$1"; }

check_lintian() { # deb log
    if lintian --fail-on error,warning "$1" >"$2" 2>&1; then
        pass "lintian finds no error and no warning"
    else
        fail "lintian finds errors or warnings"
    fi
    details "$2"
}
