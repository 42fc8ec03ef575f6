// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the web site's first visit in headless Chromium and checks what the
// visitor sees while the program downloads (load-progress.js): the bar under
// "Завантаження програми…" before any script has come; on a slow network
// its percentage climbing to 100, in the page and in what a screen reader
// is given, and gone when the window shows; the same from
// scripts/serve-web.sh, which sends the files compressed; and, when the
// server cuts the .wasm off, refuses it or drops the connection, the reason
// in the page and the button "Спробувати ще раз", which, with the server
// well again, runs the program from a fresh download, nothing of the broken
// one kept.
// usage: node progress-check.mjs SITE_DIR SCREENSHOT_DIR
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import { serve, chromium, sleep, waitForWindow, check, exitWithTally } from './page-helpers.mjs';

const [siteDir, shotDir] = process.argv.slice(2);


const sizes = {
    phone: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
    desktop: { width: 1280, height: 800 },
};
// The program's .wasm, under the name that carries its mark (zumbelat.<mark>.wasm).
const wasmName = fs.readdirSync(siteDir).find((name) => /^zumbelat\.[0-9a-f]+\.wasm$/.test(name));
const wasmBytes = fs.statSync(path.join(siteDir, wasmName)).size;

// What the server does with each request, changed as the checks go; and
// each request for the .wasm, with its headers, as the server saw it.
let trouble = () => null;
const wasmRequests = [];
const server = await serve(path.resolve(siteDir), [], (file, request) => {
    if (file === wasmName)
        wasmRequests.push(request.headers);
    return trouble(file, request);
});
const address = `http://127.0.0.1:${server.address().port}/`;
fs.mkdirSync(shotDir, { recursive: true });

// Each state of the bar the page goes through, from the moment it is parsed:
// its value, what a screen reader is told, and whether it is shown.
function recordBar() {
    window.barStates = [];
    new MutationObserver(() => {
        const bar = document.getElementById('load-progress');
        if (!bar) return;
        const state = { value: bar.getAttribute('aria-valuenow'), text: bar.getAttribute('aria-valuetext'),
                        shown: bar.checkVisibility() };
        const last = window.barStates.at(-1);
        if (!last || last.value !== state.value || last.shown !== state.shown)
            window.barStates.push(state);
    }).observe(document, { subtree: true, childList: true, attributes: true });
}
// Keeps the service worker out: on a first visit it downloads the same files
// at once, unthrottled, and the page's requests would then come from the
// browser's cache in one piece.
function withoutWorker() {
    delete Navigator.prototype.serviceWorker;
}

// A new visitor: a browser with a fresh profile of its own. (Not a private
// window: its cache in memory fails a .wasm this large when the service
// worker downloads it at the same time, ERR_CACHE_WRITE_FAILURE.)
async function newVisitor(size, ...before) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbelat-web-progress-'));
    const browser = await chromium(profile);
    const page = await browser.newPage();
    await page.setViewport(sizes[size]);
    for (const script of [recordBar, ...before]) await page.evaluateOnNewDocument(script);
    const leave = async () => {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { page, leave };
}
const barNow = (page) => page.evaluate(() => {
    const bar = document.getElementById('load-progress');
    return { value: Number(bar.getAttribute('aria-valuenow')), text: bar.getAttribute('aria-valuetext'),
             percent: bar.querySelector('.load-percent').textContent, role: bar.getAttribute('role'),
             shown: bar.checkVisibility(), notice: document.getElementById('notice').textContent };
});
// The progress bar as the accessibility tree gives it to a screen reader:
// its name and value. (The protocol leaves its valuetext empty, for any
// element, in Chromium 156; the page's attribute is checked instead.)
async function barForScreenReader(page) {
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const bar = nodes.find((node) => node.role?.value === 'progressbar');
    return bar && { name: bar.name?.value, value: bar.value?.value,
                    text: await page.$eval('#load-progress', (element) => element.getAttribute('aria-valuetext')) };
}
async function namesForScreenReader(page) {
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    return nodes.filter((node) => !node.ignored).map((node) => `${node.role?.value}:${node.name?.value ?? ''}`);
}
// The bar's states from the page's start to its window: it went up to 100
// while shown, never back, every value told in Ukrainian, and it was gone
// once the window showed.
async function checkBarRun(page, what) {
    const states = await page.evaluate(() => window.barStates);
    const values = states.map((state) => Number(state.value));
    const rising = values.every((value, i) => i === 0 || value >= values[i - 1]);
    const told = states.every((state) => state.text === `Завантажено ${state.value}%`);
    const full = states.findIndex((state) => state.value === '100' && state.shown);
    const goneAfter = full >= 0 && states.slice(full + 1).some((state) => !state.shown);
    const goneNow = !(await barNow(page)).shown;
    check(`${what}: the bar climbs to 100 %, told in Ukrainian, and is gone with the window`,
          rising && told && goneAfter && goneNow,
          `values ${[...new Set(values)].join(' ')}; ${told ? '' : 'not all told as "Завантажено N%"; '}`
          + `gone ${goneAfter && goneNow ? 'after 100' : 'never'}`);
    return values;
}

try {
    // (a) Before any script has come (the server holds every script back),
    // the page already shows the bar at 0 % under its line.
    {
        let release;
        const released = new Promise((resolve) => { release = resolve; });
        trouble = (file) => (file.endsWith('.js') ? { wait: released } : null);
        const { page, leave } = await newVisitor('phone');
        const navigation = page.goto(address);
        let bar = null;
        for (let waited = 0; waited < 100 && !bar?.shown; ++waited) {
            await sleep(100);
            bar = await barNow(page).catch(() => null);
        }
        const scriptsRan = await page.evaluate(() => typeof countProgramDownload !== 'undefined');
        await page.screenshot({ path: path.join(shotDir, 'progress-before-scripts-412x915.png') });
        check('before any script has come the page shows the bar at 0 % under "Завантаження програми…"',
              !scriptsRan && bar?.shown && bar.role === 'progressbar' && bar.value === 0 && bar.percent === '0%'
              && bar.text === 'Завантажено 0%' && bar.notice === 'Завантаження програми…',
              JSON.stringify({ scriptsRan, ...bar }));
        release();
        trouble = () => null;
        await navigation;
        check('then the window appears', await waitForWindow(page));
        await checkBarRun(page, 'unthrottled');
        await leave();
    }

    // (b) From scripts/serve-web.sh the .wasm comes as brotli, announced by
    // its compressed length: the bar still counts it up to 100.
    {
        const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
        const site = spawn('python3', ['-u', path.join(root, 'scripts/web/serve-site.py'), path.resolve(siteDir)],
                           { stdio: ['ignore', 'pipe', 'ignore'] });
        try {
            const [line] = await once(site.stdout, 'data');
            const compressedAddress = String(line).match(/http:\/\/\S+/)[0];
            const { page, leave } = await newVisitor('phone', withoutWorker);
            let encoding = null;
            page.on('response', (response) => {
                if (response.url().endsWith(wasmName))
                    encoding = response.headers()['content-encoding'];
            });
            await page.goto(compressedAddress);
            check('served compressed, the window appears', await waitForWindow(page));
            await checkBarRun(page, `the .wasm sent as ${encoding}`);
            await leave();
        } finally {
            site.kill();
        }
    }

    // (c) On a slow network, at a phone's size and a desktop's: the values
    // between 0 and 100 go by, and a screen reader is given them. Half-way
    // the server holds the .wasm back a moment, so that the bar holds still
    // while the page and its accessibility tree are read.
    for (const size of ['phone', 'desktop']) {
        const { page, leave } = await newVisitor(size, withoutWorker);
        let resume;
        const resumed = new Promise((resolve) => { resume = resolve; });
        trouble = (file) => (file === wasmName ? { pauseHalfway: resumed } : null);
        const session = await page.createCDPSession();
        await session.send('Network.enable');
        await session.send('Network.emulateNetworkConditions', {
            offline: false, latency: 40, downloadThroughput: 4e6, uploadThroughput: 1e6 });
        await page.goto(address);
        let bar = await barNow(page);
        for (let waited = 0; waited < 600 && bar.value < 48; ++waited) {
            await sleep(100);
            bar = await barNow(page);
        }
        await sleep(500);
        const { width, height } = sizes[size];
        await page.screenshot({ path: path.join(shotDir, `progress-loading-${width}x${height}.png`) });
        const heard = await barForScreenReader(page);
        resume();
        trouble = () => null;
        check(`at ${width} x ${height}, mid-way, a screen reader hears the progress bar with its value`,
              heard?.name === 'Завантаження програми' && heard.value > 0 && heard.value < 100
              && heard.text === `Завантажено ${heard.value}%`, JSON.stringify(heard));
        check(`at ${width} x ${height} the window appears`, await waitForWindow(page, 120));
        const values = await checkBarRun(page, `at ${width} x ${height} on a slow network`);
        const between = new Set(values.filter((value) => value > 0 && value < 100));
        check(`at ${width} x ${height} on a slow network the values between go by`, between.size >= 10,
              `${between.size} values between 0 and 100`);
        await leave();
    }

    // (d) The .wasm's download goes wrong in each way a network fails; the
    // page says why and offers to try again, and the retry, with the server
    // well again, runs the program. A body cut off with the connection
    // closed cleanly looks whole to the browser: only its length tells, and
    // the server lets the browser keep it for an hour, which a retry must
    // not take up. (The service worker is kept out there: its copy of such a
    // body is its own to refuse.)
    const failures = [
        ['cut', 'Завантаження програми перервалося. Перевірте з’єднання з інтернетом.', 'phone'],
        ['cut quietly', 'Завантаження програми перервалося. Перевірте з’єднання з інтернетом.', 'desktop',
         withoutWorker],
        ['refuse', 'Не вдалося завантажити програму: сервер відповів помилкою 503.', 'desktop'],
        ['drop', 'Не вдалося завантажити програму: немає зв’язку з сервером. Перевірте з’єднання з інтернетом.',
         'phone'],
    ];
    for (const [kind, message, size, ...before] of failures) {
        trouble = (file) => (file === wasmName ? kind : null);
        const { page, leave } = await newVisitor(size, ...before);
        await page.goto(address);
        const retryShown = () => page.evaluate(() => !document.getElementById('load-retry').hidden);
        for (let waited = 0; waited < 600 && !await retryShown(); ++waited) await sleep(100);
        const bar = await barNow(page);
        const focused = await page.evaluate(() => document.activeElement?.id);
        const names = await namesForScreenReader(page);
        check(`the .wasm ${kind}: the page says so, hides the bar and offers "Спробувати ще раз"`,
              await retryShown() && bar.notice === message && !bar.shown && focused === 'load-retry'
              && names.includes('button:Спробувати ще раз') && names.some((name) => name.endsWith(message)),
              `"${bar.notice}", focus on ${focused}`);
        if (kind === 'cut') {
            for (const [name, viewport] of Object.entries(sizes)) {
                await page.setViewport(viewport);
                await page.screenshot({ path: path.join(shotDir, `progress-failed-${viewport.width}x${viewport.height}.png`) });
            }
            await page.setViewport(sizes[size]);
        }

        // Nothing of the broken download is kept where a later visit would
        // find it: any .wasm in the page's caches is whole.
        const kept = await page.evaluate(async () => {
            const lengths = [];
            for (const name of await caches.keys()) {
                for (const request of await (await caches.open(name)).keys()) {
                    if (request.url.endsWith('.wasm'))
                        lengths.push((await (await (await caches.open(name)).match(request)).arrayBuffer()).byteLength);
                }
            }
            return lengths;
        });
        check(`the .wasm ${kind}: no part of it is kept in the caches`,
              kept.every((bytes) => bytes === wasmBytes), `${kept.length} kept: ${kept.join(' ')} bytes`);

        trouble = () => null;
        const asked = wasmRequests.length;
        await page.click('#load-retry');
        const shown = await waitForWindow(page);
        // The page's requests: the service worker, where it is in, takes
        // its own copy as it sees fit (the hash it keeps tells a whole one).
        const retries = wasmRequests.slice(asked).filter((headers) => !headers.referer?.endsWith('/service-worker.js'));
        const afresh = retries.length > 0 && retries.every((headers) => headers['cache-control'] === 'no-cache');
        check(`the .wasm ${kind}: "Спробувати ще раз" downloads it afresh and the window appears`,
              shown && afresh && !(await barNow(page)).shown,
              `${retries.length} requests for it, ${afresh ? 'all' : 'not all'} past the browser's cache`);
        await leave();
    }

    // (e) A browser that cannot run the program shows its note alone, no
    // bar waiting for a download that never starts.
    {
        const { page, leave } = await newVisitor('phone', () => { delete globalThis.WebAssembly; });
        await page.goto(address);
        await sleep(1000);
        const bar = await barNow(page);
        check('without WebAssembly the page shows no progress bar', !bar.shown && bar.notice.includes('WebAssembly'),
              `"${bar.notice}", bar ${bar.shown ? 'shown' : 'hidden'}`);
        await leave();
    }
} finally {
    server.close();
}
exitWithTally();
