#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program's Debian package from a configured and built build folder
# and checks it the way a distribution and a user get it:
#   - cpack makes one .deb, without warnings;
#   - the package holds exactly the expected files, and `cmake --install`
#     installs the same ones;
#   - lintian finds no error and no warning;
#   - Depends names the libraries and the font package the program needs;
#   - desktop-file-validate accepts the desktop entry, and
#     `appstreamcli validate --no-net --pedantic` finds no issue at all in the
#     AppStream metadata;
#   - the unpacked program answers --version with the package's version
#     without a display, and shows its window on a virtual X display.
#
# Usage: scripts/package-check.sh BUILD_DIR
#   BUILD_DIR  a CMake build folder of this project, already built
# The package is written to BUILD_DIR/package/. Prints PASS/FAIL for each check
# and exits non-zero when any check fails. The tools come from
# `scripts/install-deps.sh test`.
set -uo pipefail

readonly title="Рух тіл під дією сили тяжіння"
readonly app_id="io.github.zumbelat.zumbelat"
readonly icon_sizes=(16 32 48 64 128)
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ $# -ne 1 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
    echo "usage: $0 BUILD_DIR   (a configured and built CMake build folder)" >&2
    exit 2
fi
build_dir="$(cd "$1" && pwd)"

for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "package-check: $tool is missing; run scripts/install-deps.sh test" >&2
        exit 2
    fi
done

work="$(mktemp -d /tmp/zumbelat-package-check.XXXXXX)"
source "$repo_root/scripts/lib/xvfb.sh"
# Also installs the clean-up as the EXIT trap when the display starts.
xvfb_on_exit "rm -rf '$work'"
trap "rm -rf '$work'" EXIT

source "$repo_root/scripts/lib/package-checks.sh" # pass, fail, details, check_lintian
finish() {
    if [ "$failed" -eq 0 ]; then
        echo "package-check: all $passed checks passed"
        exit 0
    fi
    echo "package-check: $failed of $((passed + failed)) checks failed"
    exit 1
}

# ---- the package is built --------------------------------------------------
package_dir="$build_dir/package"
rm -f "$package_dir"/*.deb
if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$package_dir" >"$work/cpack.log" 2>&1; then
    fail "cpack could not build the package"
    details "$work/cpack.log"
    finish
fi
debs=("$package_dir"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made ${#debs[@]} files instead of one .deb: ${debs[*]}"
    finish
fi
deb="${debs[0]}"
if grep -qi "warning" "$work/cpack.log"; then
    fail "cpack warned while building $deb"
    grep -i -A3 "warning" "$work/cpack.log" | sed 's/^/      /'
else
    pass "cpack built $deb without warnings"
fi

# ---- what it holds ---------------------------------------------------------
expected_files=(
    ./usr/bin/zumbelat
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/man/man1/zumbelat.1.gz
    ./usr/share/doc/zumbelat/copyright
    ./usr/share/doc/zumbelat/changelog.gz
    ./usr/share/lintian/overrides/zumbelat
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in "${icon_sizes[@]}"; do
    expected_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
printf '%s\n' "${expected_files[@]}" | sort >"$work/expected-files"
# The folders are the parents of the files, and nothing more.
for f in "${expected_files[@]}"; do
    d="$(dirname "$f")"
    while [ "$d" != "." ]; do
        echo "$d/"
        d="$(dirname "$d")"
    done
done | cat - "$work/expected-files" | sort -u >"$work/expected-paths"

# "perms owner size date time name"; the names have no spaces.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sort >"$work/paths"
if diff -u "$work/expected-paths" "$work/paths" >"$work/paths.diff"; then
    pass "the package holds exactly the program, its desktop files, manual page and documentation"
else
    fail "the package's files and folders differ from the expected ones (- missing, + unexpected)"
    grep -E '^[-+]\./' "$work/paths.diff" | sed 's/^/      /'
fi

# The package takes only the program's component; `cmake --install` takes
# every install rule of the project and of the CMake modules it uses.
if cmake --install "$build_dir" --prefix "$work/install/usr" >"$work/install.log" 2>&1; then
    (cd "$work/install" && find . ! -type d | sort) >"$work/installed"
    if diff -u "$work/expected-files" "$work/installed" >"$work/installed.diff"; then
        pass "cmake --install installs the same files as the package, and no others"
    else
        fail "cmake --install installs other files than the package (- missing, + unexpected)"
        grep -E '^[-+]\./' "$work/installed.diff" | sed 's/^/      /'
    fi
else
    fail "cmake --install $build_dir failed"
    details "$work/install.log"
fi

# ---- checked as a distribution checks it -----------------------------------
check_lintian "$deb" "$work/lintian.log"

depends="$(dpkg-deb -f "$deb" Depends)"
not_named=()
for p in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 fonts-dejavu-core fonts-dejavu-extra; do
    # A package name as a whole item of the list (alternatives split too).
    if ! printf '%s\n' "$depends" | sed 's/[,|]/\n/g' | sed 's/^ *//; s/[ (].*//' | grep -qx "$p"; then
        not_named+=("$p")
    fi
done
if [ ${#not_named[@]} -eq 0 ]; then
    pass "Depends names the Qt and libjpeg libraries, libc and the DejaVu fonts: $depends"
else
    fail "Depends does not name ${not_named[*]}: $depends"
fi

root="$work/root"
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"

# Warnings and hints make no exit status here, but count too; except the hint
# that the entry is in two main categories, Education and Science, which it is
# on purpose.
desktop="$root/usr/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1
status=$?
if [ $status -eq 0 ] && ! grep -v 'contains more than one main category' "$work/desktop.log" \
    | grep -qE ': (error|warning|hint): '; then
    pass "desktop-file-validate accepts the desktop entry"
else
    fail "desktop-file-validate finds faults in the desktop entry (exit $status)"
fi
details "$work/desktop.log"

# With --pedantic every issue is listed, down to style; the metadata has none,
# and any that appears fails the check (the exit status alone counts only
# errors and warnings).
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" \
    >"$work/appstream.log" 2>&1
status=$?
if [ $status -eq 0 ] && ! grep -qE '^[EWIP]: ' "$work/appstream.log"; then
    pass "appstreamcli validate --no-net --pedantic finds no issue in the AppStream metadata"
else
    fail "appstreamcli validate --no-net --pedantic finds issues in the AppStream metadata (exit $status)"
fi
details "$work/appstream.log"

# ---- the unpacked program --------------------------------------------------
program="$root/usr/bin/zumbelat"
# A home of its own, so that nothing it might write lands outside $work.
home_env=(HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
    XDG_RUNTIME_DIR="$work/runtime")
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

package_version="$(dpkg-deb -f "$deb" Version)"
answer="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${home_env[@]}" "$program" --version 2>&1)"
if [ "$answer" = "zumbelat $package_version" ]; then
    pass "without a display, zumbelat --version answers '$answer'"
else
    fail "without a display, zumbelat --version answers '$answer', not 'zumbelat $package_version'"
fi

if start_xvfb; then
    env "${home_env[@]}" QT_QPA_PLATFORM=xcb "$program" >"$work/x11.log" 2>&1 &
    program_pid=$!
    xvfb_on_exit "kill $program_pid 2>/dev/null"
    # xdotool matches the Cyrillic caption only in a UTF-8 locale.
    window_id="$(LC_ALL=C.UTF-8 wait_for_window "$title")"
    if [ -n "$window_id" ]; then
        pass "on a virtual X display ($DISPLAY) the window '$title' is shown"
    else
        fail "on a virtual X display ($DISPLAY) no window '$title' within 20 s"
        details "$work/x11.log"
    fi
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
else
    fail "the virtual X display did not start"
fi

finish
