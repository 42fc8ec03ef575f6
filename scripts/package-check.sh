#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program's Debian package from a configured and built build folder
# and checks it as a user would get it: what files it holds, its control
# fields, its desktop entry, and that the program from the unpacked package
# starts and shows its window.
#
# Usage: scripts/package-check.sh BUILD_DIR
#   BUILD_DIR  a CMake build folder of this project, already built
#              (e.g. `cmake -S . -B build && cmake --build build`)
# The package is written to BUILD_DIR/package/. Prints PASS/FAIL (or SKIP) for
# each check and exits non-zero when any check fails.
#
# Debian 12 packages this script needs besides the project's own build
# dependencies; the missing ones are installed here (as root, or with sudo):
#   cmake               cpack, which makes the package
#   dpkg-dev            dpkg-shlibdeps, which works out the package's Depends
#   desktop-file-utils  desktop-file-validate
#   file                tells a stripped binary and the icons' formats and sizes
# Used when present (the project's install-deps.sh installs them):
#   xvfb, xdotool       a private X display on which the window is looked for
set -uo pipefail

readonly TITLE="Рух тіл під дією сили тяжіння"
readonly ICON_SIZES=(16 32 48 64 128)

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR   (a configured and built CMake build folder)" >&2
    exit 2
fi
buildDir="$(cd "$1" && pwd)"
if [ ! -f "$buildDir/CPackConfig.cmake" ]; then
    echo "package-check: $buildDir/CPackConfig.cmake is missing;" \
         "is add_subdirectory(packaging) in the top-level CMakeLists.txt?" >&2
    exit 2
fi

# ---- tools -----------------------------------------------------------------
missing=()
command -v cpack >/dev/null 2>&1 || missing+=(cmake)
command -v dpkg-shlibdeps >/dev/null 2>&1 || missing+=(dpkg-dev)
command -v desktop-file-validate >/dev/null 2>&1 || missing+=(desktop-file-utils)
command -v file >/dev/null 2>&1 || missing+=(file)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    if ! aptOutput="$($sudo apt-get update -qq 2>&1 &&
                      DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq \
                          --no-install-recommends "${missing[@]}" 2>&1)"; then
        printf '%s\n' "$aptOutput"
        echo "package-check: could not install ${missing[*]}" >&2
        exit 1
    fi
fi

work="$(mktemp -d /tmp/zumbelat-package-check.XXXXXX)"
programPid=""
xvfbPid=""
# shellcheck disable=SC2317  # called by the EXIT trap
cleanUp() {
    [ -n "$programPid" ] && kill -KILL "$programPid" 2>/dev/null
    [ -n "$xvfbPid" ] && kill -TERM "$xvfbPid" 2>/dev/null
    rm -rf "$work"
}
trap cleanUp EXIT

passed=0
failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
skip() { echo "SKIP: $1"; }
# Prints a file indented, for the details under a FAIL.
details() { sed 's/^/      /' "$1"; }
finish() {
    if [ "$failed" -eq 0 ]; then
        echo "package-check: all $passed checks passed"
        exit 0
    fi
    echo "package-check: $failed of $((passed + failed)) checks failed"
    exit 1
}

# ---- 1. the package is built -----------------------------------------------
packageDir="$buildDir/package"
rm -f "$packageDir"/*.deb
if cpack --config "$buildDir/CPackConfig.cmake" -B "$packageDir" >"$work/cpack.log" 2>&1; then
    debs=("$packageDir"/*.deb)
    if [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; then
        deb="${debs[0]}"
        pass "package built: $deb"
    else
        fail "cpack made ${#debs[@]} files instead of one .deb: ${debs[*]}"
        finish
    fi
else
    fail "cpack could not build the package"
    details "$work/cpack.log"
    finish
fi
if grep -qi "warning" "$work/cpack.log"; then
    fail "cpack warned while building the package"
    grep -i -A3 "warning" "$work/cpack.log" | sed 's/^/      /'
else
    pass "cpack built the package without warnings"
fi

# ---- 2. the files in the package -------------------------------------------
expectedFiles=(
    ./usr/bin/zumbelat
    ./usr/share/applications/zumbelat.desktop
)
for size in "${ICON_SIZES[@]}"; do
    expectedFiles+=("./usr/share/icons/hicolor/${size}x${size}/apps/zumbelat.png")
done
expectedFiles+=(./usr/share/icons/hicolor/scalable/apps/zumbelat.svg)
printf '%s\n' "${expectedFiles[@]}" | sort >"$work/expected-files"

# Directories are the parents of the expected files, and nothing more.
for f in "${expectedFiles[@]}"; do
    d="$(dirname "$f")"
    while [ "$d" != "." ]; do
        echo "$d/"
        d="$(dirname "$d")"
    done
done | sort -u >"$work/expected-dirs"

if dpkg-deb -c "$deb" >"$work/contents" 2>"$work/contents.err"; then
    # "perms owner size date time name"; names have no spaces here.
    awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort >"$work/files"
    awk '$1 ~ /^d/ { print $6 }' "$work/contents" | sort >"$work/dirs"
    if diff -u "$work/expected-files" "$work/files" >"$work/files.diff"; then
        pass "package holds exactly the program, the desktop entry and the $(( ${#ICON_SIZES[@]} + 1 )) icons"
    else
        fail "package's files differ from the expected ones (- missing, + unexpected)"
        grep -E '^[-+]\./' "$work/files.diff" | sed 's/^/      /'
    fi
    # Things that must never be shipped, named so a failure says what crept in.
    if grep -E '\.(a|h|hpp|so)$|/include/|model-trace|test|bench' "$work/files" >"$work/forbidden"; then
        fail "package holds build-only files (libraries, headers, tools, tests, benchmarks)"
        details "$work/forbidden"
    else
        pass "package holds no libraries, headers, model-trace, tests or benchmarks"
    fi
    if diff -u "$work/expected-dirs" "$work/dirs" >"$work/dirs.diff"; then
        pass "package's folders are only those of its files"
    else
        fail "package's folders differ from the expected ones (- missing, + unexpected)"
        grep -E '^[-+]\./' "$work/dirs.diff" | sed 's/^/      /'
    fi
    binaryLine="$(awk '$6 == "./usr/bin/zumbelat"' "$work/contents")"
    if [[ "$binaryLine" == -rwxr-xr-x\ root/root* ]]; then
        pass "usr/bin/zumbelat is executable (rwxr-xr-x) and owned by root"
    else
        fail "usr/bin/zumbelat has wrong mode or owner: '${binaryLine:-absent}'"
    fi
else
    fail "dpkg-deb -c cannot list the package"
    details "$work/contents.err"
fi

# ---- 3. control fields -----------------------------------------------------
field() { dpkg-deb -f "$deb" "$1" 2>/dev/null; }
projectVersion="$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$buildDir/CMakeCache.txt")"
checkField() { # checkField NAME EXPECTED
    local got
    got="$(field "$1")"
    if [ "$got" = "$2" ]; then
        pass "control field $1: $got"
    else
        fail "control field $1 is '$got', expected '$2'"
    fi
}
checkField Package zumbelat
if [ -n "$projectVersion" ]; then
    checkField Version "$projectVersion"
else
    fail "no CMAKE_PROJECT_VERSION in $buildDir/CMakeCache.txt to compare the Version with"
fi
checkField Section education
checkField Architecture "$(dpkg --print-architecture)"
maintainer="$(field Maintainer)"
if [[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]]; then
    pass "control field Maintainer: $maintainer"
else
    fail "control field Maintainer is not 'Name <address>': '$maintainer'"
fi
description="$(field Description)"
if [ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] && [ -n "$(printf '%s\n' "$description" | head -n1)" ]; then
    pass "control field Description has a summary and a long description"
else
    fail "control field Description lacks a summary or a long description: '$description'"
fi
depends="$(field Depends)"
echo "      Depends: $depends"
notNamed=()
for p in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6; do
    # A package name as a whole item of the list (alternatives split too).
    if ! printf '%s\n' "$depends" | sed 's/[,|]/\n/g' | sed 's/^ *//; s/[ (].*//' | grep -qx "$p"; then
        notNamed+=("$p")
    fi
done
if [ ${#notNamed[@]} -eq 0 ]; then
    pass "Depends names libqt6widgets6, libqt6gui6, libqt6core6, libjpeg62-turbo and libc6"
else
    fail "Depends does not name: ${notNamed[*]}"
fi

# ---- 4. unpacked package: desktop entry, icons, binary ---------------------
root="$work/root"
mkdir -p "$root"
if dpkg-deb -x "$deb" "$root" 2>"$work/extract.err"; then
    pass "package unpacks with dpkg-deb -x"
else
    fail "dpkg-deb -x cannot unpack the package"
    details "$work/extract.err"
fi

desktop="$root/usr/share/applications/zumbelat.desktop"
if [ -f "$desktop" ]; then
    # Errors make desktop-file-validate exit non-zero; warnings and hints do
    # not, but count here too, except the one hint that the entry is in two
    # main categories, Education and Science, which it is on purpose.
    desktop-file-validate "$desktop" >"$work/validate.log" 2>&1
    rc=$?
    grep -v 'contains more than one main category' "$work/validate.log" >"$work/validate.rest"
    if [ $rc -eq 0 ] && ! grep -qE ': (error|warning|hint): ' "$work/validate.rest"; then
        pass "desktop-file-validate accepts the desktop entry"
        [ -s "$work/validate.log" ] && details "$work/validate.log"
    else
        fail "desktop-file-validate finds faults in the desktop entry (exit $rc)"
        details "$work/validate.log"
    fi
    entryValue() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
    entryOk=true
    [ "$(entryValue Type)" = Application ] || { fail "desktop entry: Type is not Application"; entryOk=false; }
    [ "$(entryValue Name)" = "$TITLE" ] || { fail "desktop entry: Name is '$(entryValue Name)', not '$TITLE'"; entryOk=false; }
    [ "$(entryValue Exec)" = zumbelat ] || { fail "desktop entry: Exec is '$(entryValue Exec)', not zumbelat"; entryOk=false; }
    [ "$(entryValue Icon)" = zumbelat ] || { fail "desktop entry: Icon is '$(entryValue Icon)', not zumbelat"; entryOk=false; }
    [ "$(entryValue Terminal)" = false ] || { fail "desktop entry: Terminal is not false"; entryOk=false; }
    [ -n "$(entryValue Comment)" ] || { fail "desktop entry: no Comment"; entryOk=false; }
    case ";$(entryValue Categories)" in
        *";Education;"*";Physics;"* | *";Science;"*";Physics;"*) ;;
        *) fail "desktop entry: Categories '$(entryValue Categories)' lack Education/Science with Physics"; entryOk=false ;;
    esac
    $entryOk && pass "desktop entry: Name, Exec, Icon, Terminal, Comment and Categories as intended"
else
    fail "no desktop entry in the unpacked package"
fi

iconsOk=true
for size in "${ICON_SIZES[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/zumbelat.png"
    kind="$(file -b "$png" 2>&1)"
    if [[ "$kind" != "PNG image data, $size x $size,"* ]]; then
        fail "icon ${size}x${size} is not a ${size}x${size} PNG: $kind"
        iconsOk=false
    fi
done
svg="$root/usr/share/icons/hicolor/scalable/apps/zumbelat.svg"
kind="$(file -b "$svg" 2>&1)"
if [[ "$kind" != SVG* ]]; then
    fail "scalable icon is not an SVG: $kind"
    iconsOk=false
fi
$iconsOk && pass "icons are PNGs of their folder's size (${ICON_SIZES[*]}) and an SVG"

program="$root/usr/bin/zumbelat"
kind="$(file -b "$program" 2>&1)"
if [[ "$kind" == ELF*executable* && "$kind" == *", stripped"* ]]; then
    pass "usr/bin/zumbelat is a stripped ELF executable"
else
    fail "usr/bin/zumbelat is not a stripped ELF executable: $kind"
fi

# ---- 5. a plain install puts in the same files as the package --------------
# Guards against install rules elsewhere in the project (or from a third-party
# CMake module): the package takes only the program's component, but
# `cmake --install` takes everything.
if cmake --install "$buildDir" --prefix "$work/install/usr" >"$work/install.log" 2>&1; then
    (cd "$work/install" && find . ! -type d | sort) >"$work/installed"
    if diff -u "$work/expected-files" "$work/installed" >"$work/installed.diff"; then
        pass "cmake --install installs the same files as the package, and no others"
    else
        fail "cmake --install installs other files than the package (- missing, + unexpected)"
        grep -E '^[-+]\./' "$work/installed.diff" | sed 's/^/      /'
    fi
else
    fail "cmake --install $buildDir failed"
    details "$work/install.log"
fi

# ---- 6. the unpacked program starts ----------------------------------------
# The program has no command line: it is started, given time to come up, and
# ended with SIGTERM. It runs with a home of its own so that any settings it
# saves stay in the temporary folder.
runEnv=(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
        XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime")
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

# endProgram NAME: ends the started program with SIGTERM and checks that it
# ended by that signal (or exited cleanly on it) rather than on its own.
endProgram() {
    local status
    kill -TERM "$programPid" 2>/dev/null
    wait "$programPid"
    status=$?
    programPid=""
    if [ $status -eq 143 ] || [ $status -eq 0 ]; then
        pass "$1: the program ended on SIGTERM (exit status $status)"
    else
        fail "$1: the program ended with exit status $status on SIGTERM"
    fi
}

if [ -x "$program" ]; then
    "${runEnv[@]}" QT_QPA_PLATFORM=offscreen "$program" >"$work/offscreen.log" 2>&1 &
    programPid=$!
    sleep 3
    if kill -0 "$programPid" 2>/dev/null; then
        pass "offscreen: the unpacked program is still running after 3 s"
        endProgram offscreen
    else
        wait "$programPid"
        fail "offscreen: the unpacked program stopped within 3 s (exit status $?)"
        programPid=""
        details "$work/offscreen.log"
    fi

    if command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
        # Xvfb picks a free display number itself and writes it to fd 3.
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
            3>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfbPid=$!
        for _ in $(seq 50); do
            [ -s "$work/display" ] && break
            sleep 0.2
        done
        if [ -s "$work/display" ]; then
            display=":$(head -n1 "$work/display")"
            DISPLAY="$display" "${runEnv[@]}" QT_QPA_PLATFORM=xcb "$program" >"$work/x11.log" 2>&1 &
            programPid=$!
            # Looks for a visible window of this very process whose caption is
            # the title, for up to 20 s or until the program has stopped. The
            # caption is compared as bytes: xdotool's own --name match decodes
            # names through the caller's locale and misses the Cyrillic title
            # in a C locale.
            windowId=""
            deadline=$((SECONDS + 20))
            while [ -z "$windowId" ] && [ $SECONDS -lt $deadline ] && kill -0 "$programPid" 2>/dev/null; do
                for id in $(DISPLAY="$display" xdotool search --all --onlyvisible \
                                --pid "$programPid" 2>/dev/null); do
                    if [ "$(DISPLAY="$display" xdotool getwindowname "$id" 2>/dev/null)" = "$TITLE" ]; then
                        windowId=$id
                        break
                    fi
                done
                [ -n "$windowId" ] || sleep 0.25
            done
            if [ -n "$windowId" ]; then
                pass "X11 (Xvfb $display): window '$TITLE' is shown (id $windowId)"
            elif kill -0 "$programPid" 2>/dev/null; then
                fail "X11 (Xvfb $display): no visible window '$TITLE' within 20 s"
                details "$work/x11.log"
            else
                fail "X11 (Xvfb $display): the program stopped before showing a window '$TITLE'"
                details "$work/x11.log"
            fi
            if kill -0 "$programPid" 2>/dev/null; then
                endProgram "X11"
            else
                wait "$programPid"
                fail "X11: the program stopped by itself (exit status $?)"
                programPid=""
                details "$work/x11.log"
            fi
        else
            fail "Xvfb did not start"
            details "$work/xvfb.log"
        fi
        kill -TERM "$xvfbPid" 2>/dev/null
        wait "$xvfbPid" 2>/dev/null
        xvfbPid=""
    else
        skip "X11 window check: Xvfb or xdotool is not installed"
    fi
else
    fail "no executable usr/bin/zumbelat in the unpacked package to start"
fi

finish
