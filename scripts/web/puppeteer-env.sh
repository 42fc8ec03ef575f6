# SPDX-License-Identifier: GPL-3.0-or-later
# Where scripts/install-deps.sh web puts puppeteer-core, which drives the
# installed Chromium for scripts/test-web.sh, and axe-core, the WCAG checker
# the page's accessibility check runs in the page. Source it; it sets
# puppeteer_version, puppeteer_dir, axe_version and axe_dir. Puppeteer's 24
# series is the last that runs on the Node.js 20 installed here (later ones
# want 22).
puppeteer_version=24.43.1
puppeteer_dir="${ZUMBELAT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zumbelat-web}/puppeteer-core-$puppeteer_version"
axe_version=4.14.1
axe_dir="${ZUMBELAT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/zumbelat-web}/axe-core-$axe_version"
