// SPDX-License-Identifier: GPL-3.0-or-later
// Other versions of the web site for the update check, gathered from the
// browser build's program by the build's own gathering (gather-site.cmake),
// and what a gathered site holds: its files and its service worker's list.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

// Gathers a site into SITE_DIR as the web_site target gathers BUILD's
// (src/web/CMakeLists.txt), from PAGE_DIR's page and PROGRAM_DIR's program.
export function gatherSite(build, siteDir, { pageDir = path.join(root, 'src/web'),
                                             programDir = path.join(build, 'src/app') } = {}) {
    execFileSync('cmake', [`-DPAGE_DIR=${pageDir}`, `-DPROGRAM_DIR=${programDir}`,
                           `-DPLAIN_DIR=${path.join(build, 'src/web/plain')}`, `-DSITE_DIR=${siteDir}`,
                           '-P', path.join(root, 'src/web/gather-site.cmake')], { stdio: 'ignore' });
    return siteDir;
}

// A copy of FOLDER's files NAMES (all its files if none are named) in a new
// folder under WORK, with TEXT added to the end of the copy of FILE: a
// source tree, or a build's program, with one file changed.
export function copyWithChange(folder, work, file, text, names = null) {
    const copy = fs.mkdtempSync(path.join(work, `${path.basename(folder)}-`));
    const files = names ?? fs.readdirSync(folder, { withFileTypes: true }).filter((e) => e.isFile()).map((e) => e.name);
    for (const name of files)
        fs.copyFileSync(path.join(folder, name), path.join(copy, name));
    fs.appendFileSync(path.join(copy, file), text);
    return copy;
}

// The site's files as its service worker lists them: Map name -> SHA-256.
export function workerList(siteDir) {
    const script = fs.readFileSync(path.join(siteDir, 'service-worker.js'), 'utf8');
    return new Map([...script.matchAll(/\['([^']+)', '([0-9a-f]{64})'\]/g)].map((m) => [m[1], m[2]]));
}
export function cacheName(siteDir) {
    return fs.readFileSync(path.join(siteDir, 'service-worker.js'), 'utf8').match(/'(zumbelat-[0-9a-f]+)'/)[1];
}
// The name in SITE_DIR's list that starts as PLAIN's stem and ends as it does:
// page.css -> page.<mark>.css.
export function markedName(siteDir, plain) {
    const [stem, extension] = [plain.slice(0, plain.lastIndexOf('.')), plain.slice(plain.lastIndexOf('.'))];
    return [...workerList(siteDir).keys()].find((name) => name.startsWith(`${stem}.`) && name.endsWith(extension)
                                                && name.split('.').length === 3);
}

// A folder with copies of SITE_DIR's files, then CHANGE(folder) applied:
// a server's folder that differs from the gathered site in one file.
export function siteVariant(siteDir, work, change) {
    const variant = fs.mkdtempSync(path.join(work, 'variant-'));
    for (const name of [...workerList(siteDir).keys(), 'service-worker.js']) {
        fs.mkdirSync(path.dirname(path.join(variant, name)), { recursive: true });
        fs.copyFileSync(path.join(siteDir, name), path.join(variant, name));
    }
    change(variant);
    return variant;
}
