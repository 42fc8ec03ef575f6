#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a cross-built Debian package (arm64) against this machine's (amd64),
# which scripts/package-check.sh checks in full:
#   - the same files and folders, and every file but the program the same
#     bytes;
#   - the program built for the package's architecture;
#   - the same control fields but Architecture and Installed-Size, and a
#     Depends that names the same packages, as dpkg-shlibdeps found them for
#     the arm64 libraries;
#   - lintian finds no error and no warning;
#   - apt can install it on this machine's Debian 12 for that architecture
#     (simulated: every dependency resolves among Debian's arm64 packages).
#
# usage: cross-package-check.sh LINUX_DEB OTHER_DEB
set -uo pipefail
linux_deb="$1"
other_deb="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$repo_root/scripts/lib/package-checks.sh" # pass, fail, details, check_lintian

for deb in "$linux_deb" "$other_deb"; do
    [ -f "$deb" ] || { echo "FAIL: no package at '$deb'"; exit 1; }
done
architecture="$(dpkg-deb -f "$other_deb" Architecture)"
# The machine type `file` names for each Debian architecture a cross build makes.
declare -A machine_of=([arm64]="ARM aarch64")

# ---- what it holds ---------------------------------------------------------
dpkg-deb -x "$linux_deb" "$work/linux"
dpkg-deb -x "$other_deb" "$work/other"
(cd "$work/linux" && find . | sort) >"$work/linux.paths"
(cd "$work/other" && find . | sort) >"$work/other.paths"
if diff -u "$work/linux.paths" "$work/other.paths" >"$work/paths.diff"; then
    pass "the same $(wc -l <"$work/linux.paths") files and folders"
else
    fail "other files or folders (- only in the $(dpkg-deb -f "$linux_deb" Architecture) package, + only in this)"
    grep -E '^[-+]\./' "$work/paths.diff" | sed 's/^/      /'
fi

differing=()
while read -r path; do
    [ "$path" = ./usr/bin/zumbelat ] && continue
    [ -f "$work/linux/$path" ] && [ -f "$work/other/$path" ] || continue
    cmp -s "$work/linux/$path" "$work/other/$path" || differing+=("$path")
done <"$work/linux.paths"
if [ ${#differing[@]} -eq 0 ]; then
    pass "every file but the program is the same, byte for byte"
else
    fail "these files differ: ${differing[*]}"
fi

program_type="$(file -b "$work/other/usr/bin/zumbelat")"
expected_machine="${machine_of[$architecture]:-unknown}"
if [[ "$program_type" == *"$expected_machine"* ]]; then
    pass "the program is built for $architecture: $program_type"
else
    fail "the program is not built for $architecture ($expected_machine): $program_type"
fi

# ---- its control fields ----------------------------------------------------
# Depends is made by the same rules: the same packages, each with the least
# version that the symbols of its own architecture's build need (libgcc-s1's
# arm64 symbols start at GCC 4.5, for instance).
control_fields() { # DEB: every field but those that name the build's machine
    dpkg-deb -f "$1" | grep -vE '^(Architecture|Installed-Size|Depends):'
}
depended_packages() { # DEB: the package names in Depends, one a line
    dpkg-deb -f "$1" Depends | sed 's/[,|]/\n/g' | sed 's/^ *//; s/[ (].*//' | sort
}
if diff -u <(control_fields "$linux_deb") <(control_fields "$other_deb") >"$work/control.diff"; then
    pass "the same control fields besides Architecture, Installed-Size and Depends"
else
    fail "the control fields differ"
    details "$work/control.diff"
fi
if diff -u <(depended_packages "$linux_deb") <(depended_packages "$other_deb") >"$work/depends.diff"; then
    pass "Depends names the same packages: $(dpkg-deb -f "$other_deb" Depends)"
else
    fail "Depends names other packages (- only in the $(dpkg-deb -f "$linux_deb" Architecture) package, + only in this)"
    details "$work/depends.diff"
fi

# ---- as a distribution and a user get it -----------------------------------
check_lintian "$other_deb" "$work/lintian.log"

if apt-get install --simulate --no-install-recommends "$(realpath "$other_deb")" >"$work/apt.log" 2>&1; then
    pass "apt would install it on Debian's $architecture ($(grep -c '^Inst ' "$work/apt.log") packages to install here)"
else
    fail "apt cannot install it on Debian's $architecture"
    details "$work/apt.log"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
