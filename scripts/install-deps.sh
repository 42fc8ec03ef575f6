#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing the program need on Debian 12,
# and what the developer tools that draw its pictures need. The one script of
# the project that installs packages: the others run it.
# usage: scripts/install-deps.sh [run|test|windows|arm64|web|assets]
set -euo pipefail
purpose="${1:-test}"

# Building and running the program, whatever else the purpose adds.
build_packages=(cmake g++ make pkg-config qt6-base-dev libjpeg62-turbo-dev libfontconfig-dev fonts-dejavu-core
                xvfb x11-utils xdotool imagemagick perl)
# The window's typeface: DejaVu Sans, its semi-condensed faces in the extra set.
build_packages+=(fonts-dejavu-extra)
# Qt's own texts in Ukrainian, embedded in the program when it is built.
build_packages+=(qt6-translations-l10n)
packages=("${build_packages[@]}")
case "$purpose" in
run) ;;
test)
    packages+=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev valgrind
               dpkg-dev desktop-file-utils qt6-base-private-dev time
               lintian appstream)
    # A real screen reader, run headless against the window by the
    # accessibility check: Orca on the AT-SPI bus of a private session.
    packages+=(orca at-spi2-core python3-gi gir1.2-atspi-2.0 dbus-x11 openbox locales)
    # Other sans-serif fonts a desktop may prefer: the window must not change.
    packages+=(fonts-urw-base35 fonts-liberation2)
    ;;
windows)
    # The cross toolchain, Wine to run the results, NSIS for the installer;
    # the host's Qt tools (moc, rcc, uic) serve the cross-built Qt. GoogleTest
    # is built from the sources libgtest-dev ships; the icon is made with
    # icoutils. The fonts and Qt's Ukrainian texts come from the packages above;
    # fonttools cuts the fonts the program carries.
    packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               mingw-w64-x86-64-dev mingw-w64-tools wine64 nsis nasm ninja-build zstd
               qt6-base-dev-tools dpkg-dev file zip unzip libgtest-dev icoutils fonttools)
    ;;
arm64)
    # 64-bit ARM, cross-compiled with Debian's cross compiler against
    # Debian's own arm64 Qt and libjpeg-turbo, installed beside the amd64
    # ones (multiarch; the arm64 architecture is added below). The amd64 moc,
    # rcc and uic serve the arm64 Qt. qemu-user runs the results; dpkg-dev's
    # dpkg-shlibdeps names the arm64 packages the program links to. The
    # window's tests need Qt's private headers, the sanitized model tests the
    # arm64 sanitizer libraries; lintian checks the package.
    packages+=(g++-aarch64-linux-gnu qemu-user qt6-base-dev-tools dpkg-dev file lintian
               qt6-base-dev:arm64 qt6-base-private-dev:arm64 libjpeg62-turbo-dev:arm64 libfontconfig-dev:arm64
               libgtest-dev:arm64 libasan8:arm64 libubsan1:arm64)
    ;;
web)
    # Debian's emscripten (with its clang, lld and binaryen), Node to run
    # model-trace, and acorn for emscripten's JavaScript tools; the static Qt
    # and libjpeg-turbo are built from Debian's sources (scripts/web/build-deps.sh).
    # Chromium runs the page headless for scripts/test-web.sh, Python serves it.
    # fonttools cuts the fonts the page carries.
    packages+=(emscripten node-acorn nodejs ninja-build dpkg-dev chromium python3 fonttools)
    # brotli and zopfli (gzip's format, packed tighter) make the compressed
    # copies of the site that scripts/serve-web.sh sends and
    # bench/web/run-web-bench.sh measures; curl asks for them in the test.
    packages+=(brotli zopfli curl)
    ;;
assets)
    # Only the drawing tools: ImageMagick for scripts/make-assets.sh, and
    # rsvg-convert with ImageMagick for scripts/make-icon.sh. The pictures and
    # icons are kept in the repository, so building does not need them.
    packages=(imagemagick librsvg2-bin)
    ;;
*)
    echo "usage: $0 [run|test|windows|arm64|web|assets]" >&2
    exit 2
    ;;
esac

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

# Debian's own sources of Qt and libjpeg-turbo are what the Windows and the
# web builds compile, so apt needs a source entry beside the binary one.
if { [ "$purpose" = windows ] || [ "$purpose" = web ]; } && ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ \
        && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    $sudo tee /etc/apt/sources.list.d/zumbelat-sources.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    missing_sources=1
fi

# The arm64 packages install beside the amd64 ones once dpkg knows the
# architecture.
if [ "$purpose" = arm64 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
    missing_sources=1
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ -n "${missing_sources:-}" ]; then
    [ ${#missing[@]} -gt 0 ] && echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    [ ${#missing[@]} -gt 0 ] && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Ukrainian locale: the screen reader check speaks in it, and the number
# texts' test needs a C library locale whose decimal separator is a comma.
if [ "$purpose" = test ] && ! locale -a 2>/dev/null | grep -qi '^uk_UA\.utf-\?8$'; then
    $sudo localedef -i uk_UA -f UTF-8 uk_UA.UTF-8
fi

if [ "$purpose" = windows ]; then
    # std::thread and std::mutex need the posix-threads flavour of mingw-w64.
    $sudo update-alternatives --set x86_64-w64-mingw32-gcc /usr/bin/x86_64-w64-mingw32-gcc-posix >/dev/null
    $sudo update-alternatives --set x86_64-w64-mingw32-g++ /usr/bin/x86_64-w64-mingw32-g++-posix >/dev/null
fi

if [ "$purpose" = web ]; then
    # puppeteer-core drives the installed Chromium for scripts/test-web.sh (it
    # downloads no browser), and axe-core checks the page against WCAG 2.1;
    # each in a folder outside the clone named by its version.
    source "$(dirname "$0")/web/puppeteer-env.sh"
    if [ ! -f "$puppeteer_dir/node_modules/puppeteer-core/package.json" ]; then
        echo "Installing puppeteer-core $puppeteer_version into $puppeteer_dir"
        mkdir -p "$puppeteer_dir"
        npm install --prefix "$puppeteer_dir" --no-save --no-audit --no-fund --loglevel=error \
            "puppeteer-core@$puppeteer_version"
    fi
    if [ ! -f "$axe_dir/node_modules/axe-core/axe.min.js" ]; then
        echo "Installing axe-core $axe_version into $axe_dir"
        mkdir -p "$axe_dir"
        npm install --prefix "$axe_dir" --no-save --no-audit --no-fund --loglevel=error "axe-core@$axe_version"
    fi
fi
