// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the web site through its updates in headless Chromium, as a pupil
// who comes back meets them, each visit a new start of the browser with the
// same profile, each site at one address:
//
//   - the update: the site, then the site gathered again with the page's
//     style changed. The running program is kept, the new version offered
//     ("Оновити") once it is kept whole, and after the button, or at the next
//     start, only the new version's files run, offline too.
//   - a server that holds one file of the old version among the new: the
//     page never starts the program from two versions; a pupil who has the
//     old version keeps running it whole.
//   - a first visit: the server sends each of the program's files once, the
//     page and its service worker sharing the download.
//   - a first visit whose .wasm breaks off halfway: the page says so and
//     keeps nothing; the next visit runs the program and keeps it.
//   - the request to keep the site through a shortage of space is made, and
//     a refusal does not stop the program.
//
// The other versions are gathered from BUILD_DIR's program by the build's
// own gathering (site-versions.mjs).
// usage: node update-check.mjs BUILD_DIR SCREENSHOT_DIR
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { chromium, sleep, waitForWindow, check, exitWithTally } from './page-helpers.mjs';
import { siteSwitch } from './site-switch.mjs';
import { gatherSite, copyWithChange, workerList, cacheName, markedName, siteVariant } from './site-versions.mjs';

const [build, shotDir] = process.argv.slice(2).map((dir) => path.resolve(dir));
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbelat-update-'));
fs.mkdirSync(shotDir, { recursive: true });

// A: the site as built. B: the same program, the page's style changed in
// its source. C: the program's glue changed (a rebuilt zumbelat.js).
const siteA = path.join(build, 'site');
const newBackground = 'rgb(200, 212, 208)';
const siteB = gatherSite(build, path.join(work, 'site-b'), {
    pageDir: copyWithChange(path.join(root, 'src/web'), work, 'page.css', '\nhtml, body { background: #c8d4d0; }\n'),
});
const siteC = gatherSite(build, path.join(work, 'site-c'), {
    programDir: copyWithChange(path.join(build, 'src/app'), work, 'zumbelat.js', '\n// rebuilt\n',
                               ['zumbelat.js', 'zumbelat.wasm', 'qtloader.js']),
});

const newProfile = () => fs.mkdtempSync(path.join(work, 'profile-'));

// Browsers and servers of the scenario under way, closed at its end; a
// scenario that throws counts as a failed check and the next one runs.
let open = [];
async function launch(profile) {
    const browser = await chromium(profile);
    open.push(() => browser.close());
    return browser;
}
async function newFront() {
    const front = await siteSwitch();
    open.push(() => front.close());
    return front;
}
async function scenario(name, steps) {
    try {
        await steps();
    } catch (error) {
        check(name, false, error.stack);
    } finally {
        for (const close of open.reverse()) await close().catch(() => {});
        open = [];
    }
}

// Waits until FN, run in the page, gives something true; its last answer.
async function waitInPage(page, fn, seconds, arg) {
    let answer;
    for (let waited = 0; waited < seconds * 4; ++waited) {
        answer = await page.evaluate(fn, arg).catch(() => undefined);
        if (answer) break;
        await sleep(250);
    }
    return answer;
}

// A visit at a desktop's size; resolves to the page once the window shows,
// or the page says something instead, or after a minute.
const loadingText = 'Завантаження програми…';
async function visit(browser, address, beforeScripts = null) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    if (beforeScripts) await page.evaluateOnNewDocument(...beforeScripts);
    const response = await page.goto(address);
    page.fromWorker = response.fromServiceWorker();
    const started = await waitInPage(page, (loading) => {
        const notice = document.getElementById('notice');
        return !document.getElementById('stage').hidden ? 'started' : !notice.hidden && notice.textContent
            && notice.textContent !== loading && 'said';
    }, 60, loadingText);
    page.windowShown = started === 'started' && await waitForWindow(page, 60);
    return page;
}
const workerReady = (page) => waitInPage(page, () => navigator.serviceWorker.ready.then((r) => !!r.active), 60);

// What the page runs: its files by name (as the site lists them), its style
// sheet's name, the background it draws, whether the update notice shows.
const whatRuns = (page) => page.evaluate(() => ({
    loaded: performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname.slice(1)),
    style: document.querySelector('link[rel=stylesheet]').getAttribute('href'),
    background: getComputedStyle(document.body).backgroundColor,
    notice: !document.getElementById('update-notice').hidden,
    controlled: !!navigator.serviceWorker.controller,
}));
// Whether RUNS are SITE's files only, its program pair and style among them.
function runsOnly(site, runs) {
    const list = workerList(site);
    const foreign = runs.loaded.filter((name) => !list.has(name));
    const own = [markedName(site, 'page.css'), markedName(site, 'zumbelat.js'), markedName(site, 'zumbelat.wasm')];
    return foreign.length === 0 && own.every((name) => runs.loaded.includes(name)) && runs.style === own[0];
}
const describe = (runs) => `style ${runs.style}, background ${runs.background}, `
    + `${runs.controlled ? 'from the worker' : 'from the network'}, loaded ${runs.loaded.join(' ')}`;

// The browser's copies: cache name -> the file names kept in it.
const keptCopies = (page) => page.evaluate(async () => {
    const kept = {};
    const scope = new URL('./', location.href).href;
    for (const name of await caches.keys())
        kept[name] = (await (await caches.open(name)).keys()).map((request) => request.url.slice(scope.length)).sort();
    return kept;
});
// Whether KEPT is SITE's version alone, every file of it.
function keepsOnly(site, kept) {
    const names = Object.keys(kept);
    return names.length === 1 && names[0] === cacheName(site)
        && JSON.stringify(kept[names[0]]) === JSON.stringify([...workerList(site).keys()].sort());
}
const keptNames = (kept) => Object.entries(kept).map(([name, files]) => `${name}: ${files.length} files`).join(', ') || 'nothing';

// How the newest install of the site's worker ends: 'installed' (kept,
// waiting or active), 'redundant' (refused) or 'nothing new'.
const installOutcome = (page) => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration) return 'no worker';
    await registration.update().catch(() => {});
    const worker = registration.installing || registration.waiting;
    if (!worker) return 'nothing new';
    if (worker.state !== 'installing') return 'installed';
    return new Promise((resolve) => worker.addEventListener('statechange', () => {
        if (worker.state !== 'installing') resolve(worker.state === 'redundant' ? 'redundant' : 'installed');
    }));
});

// A profile that has kept SITE: one visit, until its worker is active.
async function profileThatKept(site) {
    const front = await newFront();
    await front.show(site);
    const profile = newProfile();
    const browser = await launch(profile);
    await workerReady(await visit(browser, front.address));
    await browser.close();
    return { front, profile };
}

// The site's worker registration, for the record: its workers' states.
const workerStates = (page) => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration ? ['active', 'waiting', 'installing'].map((role) => `${role} ${registration[role]?.state ?? '-'}`)
        .join(', ') : 'no worker';
});
const noticeShows = (page) => waitInPage(page, () => !document.getElementById('update-notice').hidden, 120);
// What the page says in place of the window, if it says anything.
const saysInstead = (page) => page.evaluate(() => {
    const notice = document.getElementById('notice');
    return document.getElementById('stage').hidden && !notice.hidden ? notice.textContent : '';
});
const isUkrainianMessage = (text) => /[а-яіїєґ]{3}/i.test(text) && text !== loadingText;

try {
    // (a) The update, taken with "Оновити".
    await scenario('the update taken with "Оновити"', async () => {
        const { front, profile } = await profileThatKept(siteA);
        await front.show(siteB);
        let browser = await launch(profile);
        let page = await visit(browser, front.address);
        const offered = await noticeShows(page);
        const runsOld = await whatRuns(page);
        check('a returning visit after the update runs the old version whole and offers the new one once kept',
              page.windowShown && runsOnly(siteA, runsOld) && offered
              && await page.$eval('#update-notice', (n) => n.textContent.replace(/\s+/g, ' ').trim())
                 === 'Доступна нова версія програми Оновити',
              `${describe(runsOld)}; notice ${offered ? 'shown' : 'not shown'}; ${await workerStates(page)}`);

        // The notice keeps off the window at a desktop's and a phone's sizes.
        for (const [width, height, scale] of [[1280, 800, 1], [412, 915, 2.625], [915, 412, 2.625]]) {
            await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: scale > 1 });
            await sleep(500);
            const [notice, canvas] = await page.evaluate(() => ['update-notice', 'screen'].map((id) => {
                const r = Element.prototype.getBoundingClientRect.call(document.getElementById(id));
                return { top: r.top, bottom: r.bottom, left: r.left, right: r.right };
            }));
            const apart = notice.bottom > notice.top && (notice.bottom <= canvas.top || canvas.bottom <= notice.top);
            const inView = canvas.bottom <= height + 0.5 && canvas.right <= width + 0.5;
            await page.screenshot({ path: path.join(shotDir, `update-notice-${width}x${height}.png`) });
            check(`at ${width} x ${height} the notice stands above the window, all of which stays in view`,
                  apart && inView, `notice ${JSON.stringify(notice)}, window ${JSON.stringify(canvas)}`);
        }
        await page.setViewport({ width: 1280, height: 800 });
        // A second tab of the old version, open while the first takes the new.
        const otherTab = await visit(browser, front.address);
        const otherOffered = await noticeShows(otherTab);
        await page.bringToFront();
        await Promise.all([page.waitForNavigation(), page.click('#update-notice button')]);
        page.windowShown = await waitForWindow(page, 60);
        const runsNew = await whatRuns(page);
        check('"Оновити" starts the page again in the new version, its files only',
              page.windowShown && runsOnly(siteB, runsNew) && runsNew.background === newBackground
              && !runsNew.notice, describe(runsNew));
        await sleep(2000);
        const runsOther = await whatRuns(otherTab);
        const otherStill = otherTab.windowShown && await waitForWindow(otherTab, 5);
        check('a second tab of the old version goes on running it, still offering the new one',
              otherOffered && otherStill && runsOnly(siteA, runsOther) && runsOther.notice, describe(runsOther));
        await otherTab.bringToFront();
        await Promise.all([otherTab.waitForNavigation(), otherTab.click('#update-notice button')]);
        otherTab.windowShown = await waitForWindow(otherTab, 60);
        const runsOtherNew = await whatRuns(otherTab);
        check('its "Оновити" then starts it in the new version', otherTab.windowShown
              && runsOnly(siteB, runsOtherNew) && !runsOtherNew.notice, describe(runsOtherNew));
        await browser.close();

        browser = await launch(profile);
        page = await visit(browser, front.address);
        const runsNext = await whatRuns(page);
        const kept = await keptCopies(page);
        check('the next start runs the new version and keeps only it', page.windowShown && page.fromWorker
              && runsOnly(siteB, runsNext) && !runsNext.notice && keepsOnly(siteB, kept),
              `${describe(runsNext)}; kept ${keptNames(kept)}`);
        await front.close();
        page = await visit(browser, front.address);
        const runsOffline = await whatRuns(page);
        await page.screenshot({ path: path.join(shotDir, 'update-offline-1280x800.png') });
        check('offline after the update the new version runs', page.windowShown && page.fromWorker
              && runsOnly(siteB, runsOffline), describe(runsOffline));
    });

    // (b) The update left to the next start: the notice's button not used.
    await scenario('the update left to the next start', async () => {
        const { front, profile } = await profileThatKept(siteA);
        await front.show(siteB);
        let browser = await launch(profile);
        const offered = await noticeShows(await visit(browser, front.address));
        await browser.close();
        browser = await launch(profile);
        const page = await visit(browser, front.address);
        const runs = await whatRuns(page);
        check('without "Оновити" the next start runs the new version, its files only',
              offered && page.windowShown && runsOnly(siteB, runs) && runs.background === newBackground,
              `notice ${offered ? 'was' : 'was not'} shown the visit before; ${describe(runs)}`);
    });

    // (c) A server that holds one file of the old version among the new.
    // A pupil who kept the old version goes on with it whole; a first visit
    // never runs the program from two versions and keeps nothing.
    const styleB = markedName(siteB, 'page.css');
    const glueA = markedName(siteA, 'zumbelat.js');
    const glueC = markedName(siteC, 'zumbelat.js');
    const mixedServers = [
        { what: 'the new style\'s name holding the old style', newer: siteB,
          folder: siteVariant(siteB, work, (dir) => {
              fs.copyFileSync(path.join(siteA, markedName(siteA, 'page.css')), path.join(dir, styleB));
          }),
          firstVisit: 'runs' },
        { what: 'the old program\'s glue in place of the new one\'s', newer: siteC,
          folder: siteVariant(siteC, work, (dir) => {
              fs.rmSync(path.join(dir, glueC));
              fs.copyFileSync(path.join(siteA, glueA), path.join(dir, glueA));
          }),
          firstVisit: 'says so' },
    ];
    for (const server of mixedServers) await scenario(`a server with ${server.what}`, async () => {
        const { front, profile } = await profileThatKept(siteA);
        await front.show(server.folder);
        let browser = await launch(profile);
        let page = await visit(browser, front.address);
        const outcome = await installOutcome(page);
        const runs = await whatRuns(page);
        const kept = await keptCopies(page);
        check(`a server with ${server.what}: a pupil who kept the old version runs it whole, keeps nothing new`,
              page.windowShown && runsOnly(siteA, runs) && outcome === 'redundant' && !runs.notice
              && keepsOnly(siteA, kept), `the new worker's install: ${outcome}; ${describe(runs)}; kept ${keptNames(kept)}`);
        await browser.close();

        front.requests.length = 0;
        browser = await launch(newProfile());
        page = await visit(browser, front.address);
        const firstOutcome = await installOutcome(page);
        const firstRuns = await whatRuns(page);
        const firstKept = await keptCopies(page);
        const said = await saysInstead(page);
        const programs = firstRuns.loaded.filter((name) => /^zumbelat\.[0-9a-f]+\.(js|wasm)$/.test(name));
        const onePair = programs.length === 2 && programs.every((name) => workerList(server.newer).has(name));
        const started = server.firstVisit === 'runs' ? page.windowShown && onePair
            : !page.windowShown && isUkrainianMessage(said) && !front.requests.some((url) => url.includes(glueA));
        check(`a server with ${server.what}: a first visit ${server.firstVisit === 'runs'
              ? 'runs one version\'s program' : 'says the program did not start'} and keeps nothing`,
              started && Object.keys(firstKept).length === 0 && firstOutcome !== 'installed',
              `${page.windowShown ? 'window shown' : `says "${said}"`}; the program's files: ${programs.join(' ') || 'none'}; `
              + `the worker's install: ${firstOutcome}; kept ${keptNames(firstKept)}`);
    });

    // (d) A first visit: the page and its worker share one download of the
    // program, which is most of the site. The worker is registered only once
    // the program has started, its files all in: a worker that went past the
    // browser's cache would then download them again (while the page's
    // download is under way it may or may not join it).
    const registerOnceStarted = () => {
        const register = ServiceWorkerContainer.prototype.register;
        ServiceWorkerContainer.prototype.register = function (...args) {
            return new Promise((resolve) => {
                const started = () => document.getElementById('stage')?.hidden === false;
                const look = () => (started() ? resolve() : setTimeout(look, 100));
                look();
            }).then(() => register.apply(this, args));
        };
    };
    await scenario('a first visit', async () => {
        const front = await newFront();
        await front.show(siteA);
        const browser = await launch(newProfile());
        const page = await visit(browser, front.address, [registerOnceStarted]);
        await workerReady(page);
        const kept = await keptCopies(page);
        const sent = ['zumbelat.js', 'zumbelat.wasm'].map((name) => markedName(siteA, name))
            .map((name) => [name, front.bodies.filter((url) => url === `/${name}`).length]);
        check('a first visit takes each of the program\'s files from the server once, for the page and its worker',
              page.windowShown && keepsOnly(siteA, kept) && sent.every(([, times]) => times === 1),
              `${sent.map(([name, times]) => `${name} ${times} times`).join(', ')}; kept ${keptNames(kept)}`);
    });

    // (e) The first visit's .wasm cut off halfway, then the next one whole.
    await scenario('a first visit cut off', async () => {
        const front = await newFront();
        await front.show(siteA);
        front.cutWasm = true;
        const profile = newProfile();
        let browser = await launch(profile);
        let page = await visit(browser, front.address);
        const said = await saysInstead(page);
        await page.screenshot({ path: path.join(shotDir, 'update-cut-wasm-1280x800.png') });
        const outcome = await installOutcome(page);
        const kept = await keptCopies(page);
        check('a first visit with the .wasm cut off halfway says so and keeps nothing',
              !page.windowShown && isUkrainianMessage(said) && outcome !== 'installed'
              && Object.values(kept).every((files) => files.length === 0),
              `says "${said}"; the worker's install: ${outcome}; kept ${keptNames(kept)}`);
        await browser.close();

        front.cutWasm = false;
        browser = await launch(profile);
        page = await visit(browser, front.address);
        await workerReady(page);
        const keptNow = await keptCopies(page);
        const wasm = markedName(siteA, 'zumbelat.wasm');
        const keptBytes = await page.evaluate((name) => caches.match(name).then((r) => r.arrayBuffer())
            .then((b) => b.byteLength), wasm);
        const whole = fs.statSync(path.join(siteA, wasm)).size;
        check('the next visit, served whole, runs the program and keeps all of it', page.windowShown
              && keepsOnly(siteA, keptNow) && keptBytes === whole,
              `kept ${keptNames(keptNow)}, the .wasm ${keptBytes} of ${whole} bytes`);
        await front.close();
        page = await visit(browser, front.address);
        check('offline after that the program runs', page.windowShown && page.fromWorker);
    });

    // (f) The request to keep the site, answered by the browser, refused,
    // or failing: it is made once, and the program runs and goes offline.
    const answers = { 'as the browser answers': 'real', refused: 'refused', failing: 'failing' };
    for (const [how, answer] of Object.entries(answers)) await scenario(`the request to keep the site, ${how}`, async () => {
        const front = await newFront();
        await front.show(siteA);
        const browser = await launch(newProfile());
        const page = await visit(browser, front.address, [(mode) => {
            const persist = StorageManager.prototype.persist;
            window.persistRequests = [];
            StorageManager.prototype.persist = function () {
                if (mode === 'refused') return Promise.resolve(false).then((a) => { persistRequests.push(a); return a; });
                if (mode === 'failing') {
                    persistRequests.push('failed');
                    return Promise.reject(new DOMException('no', 'NotAllowedError'));
                }
                return persist.call(this).then((a) => { persistRequests.push(a); return a; });
            };
        }, answer]);
        const requests = await waitInPage(page, () => window.persistRequests.length && window.persistRequests, 30);
        const ready = await workerReady(page);
        check(`the request to keep the site is made; ${how}, the program runs and is kept`,
              page.windowShown && requests?.length === 1 && ready,
              `answers: ${JSON.stringify(requests)}; worker ${ready ? 'active' : 'not active'}`);
    });
} finally {
    fs.rmSync(work, { recursive: true, force: true });
}
exitWithTally();
