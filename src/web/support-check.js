// SPDX-License-Identifier: GPL-3.0-or-later
// Says what the browser lacks for the program, if anything, instead of
// leaving the page blank. Old-fashioned JavaScript on purpose: the browsers
// without WebAssembly are the old ones, which page.js's newer syntax would
// stop before it could say anything.
var missingFeature = (function () {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
        return 'WebAssembly';
    return null;
})();

if (missingFeature) {
    document.getElementById('load-progress').hidden = true;
    document.getElementById('notice').textContent =
        'Програма не може працювати в цьому браузері: у ньому немає ' + missingFeature + '.';
}
