# SPDX-License-Identifier: GPL-3.0-or-later
# The dependencies that the Windows and the web builds make from source: each
# goes into a prefix folder of the cache whose name carries a key of
# everything that went into it, and is marked complete only when installed.
# The caller sets `cache` (its cache folder) and `jobs`.
#
#   prefix_ready PREFIX                   complete already, or unpacked from a seed archive
#   fetch_source PACKAGE=VERSION FOLDER   Debian's source package, once; prints its folder
#   apply_patches FOLDER PATCH...         each patch once (-p1), unless FOLDER has it already
#   build_qt WHAT PREFIX SOURCE CONFIGURE-OPTION... -- CMAKE-OPTION...
#   build_cmake_project WHAT PREFIX SOURCE CMAKE-OPTION...
#                                         configured by "${configure_cmake[@]}"
#                                         (cmake, or emcmake cmake, with the caller's toolchain)
# A failing build prints the end of its log (PREFIX.log) and exits.

source "$(dirname "${BASH_SOURCE[0]}")/cache-seed.sh"

prefix_ready() { # prefix
    [ -f "$1/.complete" ] || unpack_seed "$1"
}

fetch_source() { # package=version folder
    if [ ! -d "$cache/src/$2" ]; then
        mkdir -p "$cache/src"
        (cd "$cache/src" && apt-get source -qq "$1" >/dev/null)
    fi
    echo "$cache/src/$2"
}

apply_patches() { # folder patch...
    local folder="$1" patch_file
    shift
    for patch_file in "$@"; do
        if ! patch -d "$folder" -p1 -s -f -R --dry-run <"$patch_file" >/dev/null 2>&1; then
            patch -d "$folder" -p1 -s <"$patch_file"
        fi
    done
}

# Runs one step of a build into the log, or reports the failure and exits.
_logged() { # what log command...
    local what="$1" log="$2"
    shift 2
    "$@" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "$what failed; log: $log" >&2; exit 1; }
}

# Builds in PREFIX.build, installs into PREFIX, then marks it complete.
_build_install() { # what prefix configure-command...
    local what="$1" prefix="$2"
    shift 2
    local work="$prefix.build" log="$prefix.log"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    : >"$log"
    _logged "$what configure" "$log" "$@"
    _logged "$what build" "$log" cmake --build "$work" --parallel "$jobs"
    _logged "$what install" "$log" cmake --install "$work"
    rm -rf "$work"
    touch "$prefix/.complete"
}

build_qt() { # what prefix source configure-option... -- cmake-option...
    local what="$1" prefix="$2" source="$3"
    shift 3
    echo "Building $what into $prefix (about half an hour on two cores)..." >&2
    _build_install "$what" "$prefix" \
        bash -c 'cd "$1" && shift && exec "$@"' _ "$prefix.build" \
        "$source/configure" -prefix "$prefix" "$@" -G Ninja \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

build_cmake_project() { # what prefix source cmake-option...
    local what="$1" prefix="$2" source="$3"
    shift 3
    echo "Building $what into $prefix..." >&2
    _build_install "$what" "$prefix" "${configure_cmake[@]}" -G Ninja -S "$source" -B "$prefix.build" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
}
