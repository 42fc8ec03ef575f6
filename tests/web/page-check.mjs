// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the web site in headless Chromium, as a visitor would, and checks:
// that the window appears (and at a phone's width, that clicks and touches
// still land on the control under them), that a flight at speed 2 ends with
// the readouts the desktop window shows, and that the page starts again from
// the service worker's copy with the server gone.
//
// The readouts are compared with readouts-speed-2.png beside this file: the
// page's own readouts after that flight, kept once they were seen to read
// 400, 164, 685 and 616 as the desktop window's do. The desktop window's own
// pixels cannot serve: its digits are hinted differently (the system's
// fontconfig there, FreeType's defaults in the page).
// usage: node page-check.mjs SITE_DIR SCREENSHOT_DIR [READOUTS_REFERENCE_PNG]
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { createRequire } from 'node:module';

// puppeteer-core, from where scripts/install-deps.sh put it (NODE_MODULES).
const puppeteer = createRequire(path.join(process.env.NODE_MODULES, 'x'))('puppeteer-core');

const [siteDir, shotDir, readoutsReference = new URL('readouts-speed-2.png', import.meta.url).pathname] =
    process.argv.slice(2);
const windowSize = { width: 726, height: 529 };
// Points of the window, in its own pixels (the form's layout).
const at = {
    dropTab: [180, 10], throwTab: [540, 10], start: [47, 471], speedRight: [340, 492],
    // The readouts of the drop page: heights and positions of the aircraft and the load.
    readouts: { x: 505, y: 465, width: 215, height: 36 },
};

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                '.png': 'image/png', '.svg': 'image/svg+xml' };

function serve(dir) {
    const server = http.createServer((request, response) => {
        let file = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (file.endsWith('/')) file += 'index.html';
        const full = path.join(dir, path.normalize(file));
        if (!full.startsWith(dir) || !fs.existsSync(full)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(full)] || 'application/octet-stream' });
        fs.createReadStream(full).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const results = [];
function check(name, passed, detail = '') {
    results.push(passed);
    console.log(`${passed ? 'PASS' : 'FAIL'}: ${name}${detail ? ` (${detail})` : ''}`);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The canvas as placed on the page: its corner and its scale. Read through
// the prototype: the page tells Qt an unscaled rectangle (page.js).
async function placement(page) {
    return page.evaluate(() => {
        const rect = Element.prototype.getBoundingClientRect.call(document.getElementById('screen'));
        return { x: rect.x, y: rect.y, scale: rect.width / 726 };
    });
}
async function pagePoint(page, [x, y]) {
    const p = await placement(page);
    return [p.x + (x + 0.5) * p.scale, p.y + (y + 0.5) * p.scale];
}

// The RGBA pixels of a PNG, decoded by the browser itself.
async function pixelsOf(page, png) {
    return page.evaluate(async (base64) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return { width: image.width, height: image.height,
                 data: Array.from(context.getImageData(0, 0, image.width, image.height).data) };
    }, Buffer.from(png).toString('base64'));
}
function distinctColours({ data }) {
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return colours.size;
}
function differingPixels(a, b) {
    if (a.width !== b.width || a.height !== b.height) return Infinity;
    let count = 0;
    for (let i = 0; i < a.data.length; i += 4)
        if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] || a.data[i + 2] !== b.data[i + 2]) ++count;
    return count;
}

// A shot of a rectangle of the window (window pixels; unscaled pages only).
async function windowShot(page, area = { x: 0, y: 0, ...windowSize }) {
    const p = await placement(page);
    return page.screenshot({ clip: { x: p.x + area.x, y: p.y + area.y, width: area.width, height: area.height } });
}
async function canvasShot(page) {
    const p = await placement(page);
    return page.screenshot({ clip: { x: p.x, y: p.y, width: windowSize.width * p.scale, height: windowSize.height * p.scale } });
}

// Waits until the program's window is drawn: the canvas shown, with the
// many colours of the window rather than a blank field.
async function waitForWindow(page, seconds = 90) {
    for (let waited = 0; waited < seconds * 2; ++waited) {
        const shown = await page.evaluate(() => !document.getElementById('stage').hidden);
        if (shown && distinctColours(await pixelsOf(page, await canvasShot(page))) > 50) {
            await sleep(500); // the first frame settles
            return true;
        }
        await sleep(500);
    }
    return false;
}

const server = await serve(path.resolve(siteDir));
const address = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbelat-web-profile-'));
const chromium = (userDataDir, extraArgs = []) => puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs],
});
fs.mkdirSync(shotDir, { recursive: true });

// A browser without WebAssembly, or without WebGL, gets the page's note
// saying what it lacks instead of a blank page.
// (Chromium's switch for WebAssembly does not reach the page: the page's
// world loses it before any of its scripts run.)
const lacks = [['WebAssembly', [], () => { delete globalThis.WebAssembly; }],
               ['WebGL', ['--disable-3d-apis'], () => {}]];
for (const [missing, flags, remove] of lacks) {
    const lacking = await chromium(undefined, flags);
    try {
        const page = await lacking.newPage();
        await page.evaluateOnNewDocument(remove);
        await page.goto(address);
        await sleep(1000);
        const note = await page.$eval('#notice', (element) => (element.hidden ? '' : element.textContent));
        check(`without ${missing} the page says so`, note.includes(`немає ${missing}`), note);
    } finally {
        await lacking.close();
    }
}

const browser = await chromium(profile);
try {
    // (a) The window at a desktop's size, then at a phone's width, scaled down.
    const desk = await browser.newPage();
    await desk.setViewport({ width: 1280, height: 800 });
    await desk.goto(address);
    const deskShown = await waitForWindow(desk);
    await desk.screenshot({ path: path.join(shotDir, 'desktop-1280x800.png') });
    const deskPlace = await placement(desk);
    check('the window appears at 1280 x 800, unscaled and centred', deskShown && deskPlace.scale === 1
          && deskPlace.x === Math.floor((1280 - 726) / 2) && deskPlace.y === Math.floor((800 - 529) / 2),
          JSON.stringify(deskPlace));

    // (b) A flight at speed 2: the right arrow twice, START, then wait until
    // the readouts stop changing.
    for (let i = 0; i < 2; ++i) {
        await desk.mouse.click(...await pagePoint(desk, at.speedRight));
        await sleep(300);
    }
    await desk.mouse.click(...await pagePoint(desk, at.start));
    await desk.mouse.move(5, 5);
    let readouts = null;
    let still = 0;
    for (let waited = 0; waited < 120 && still < 6; ++waited) {
        await sleep(500);
        const now = await pixelsOf(desk, await windowShot(desk, at.readouts));
        still = readouts && differingPixels(now, readouts) === 0 ? still + 1 : 0;
        readouts = now;
    }
    const readoutsShot = await windowShot(desk, at.readouts);
    fs.writeFileSync(path.join(shotDir, 'readouts-speed-2.png'), readoutsShot);
    await desk.screenshot({ path: path.join(shotDir, 'desktop-after-flight.png') });
    const differing = differingPixels(await pixelsOf(desk, readoutsShot),
                                      await pixelsOf(desk, fs.readFileSync(readoutsReference)));
    check('a flight at speed 2 ends with the readouts 400 / 164 / 685 / 616', still >= 6 && differing === 0,
          `${differing} pixels differ from ${readoutsReference}`);
    await desk.close();

    // At a phone's width the stage is scaled down; a mouse click and a touch
    // on the throw page's tab must open that page.
    for (const input of ['mouse', 'touch']) {
        const phone = await browser.newPage();
        // A phone's density: Qt draws the window at 2.625 device pixels a
        // pixel, and the browser scales that down to the stage.
        await phone.setViewport({ width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true,
                                  hasTouch: input === 'touch' });
        await phone.goto(address);
        const shown = await waitForWindow(phone);
        const place = await placement(phone);
        if (input === 'mouse')
            await phone.screenshot({ path: path.join(shotDir, 'phone-412x915.png') });
        const before = await pixelsOf(phone, await canvasShot(phone));
        const [x, y] = await pagePoint(phone, at.throwTab);
        if (input === 'mouse') await phone.mouse.click(x, y);
        else await phone.touchscreen.tap(x, y);
        await sleep(1000);
        const afterShot = await canvasShot(phone);
        fs.writeFileSync(path.join(shotDir, `phone-throw-tab-${input}.png`), afterShot);
        const changed = differingPixels(before, await pixelsOf(phone, afterShot));
        const share = changed / (before.width * before.height);
        check(`at 412 x 915 the window fits (scale ${place.scale.toFixed(3)}) and a ${input} on the throw tab opens it`,
              shown && Math.abs(place.scale - 412 / 726) < 1e-6 && share > 0.05,
              `${(100 * share).toFixed(1)} % of the canvas changed`);
        await phone.close();
    }

    // (c) Offline: the first visit left every file with the service worker.
    const cached = await (async () => {
        const page = await browser.newPage();
        await page.goto(address);
        await page.evaluate(() => navigator.serviceWorker.ready);
        // The manifest as Chromium reads it, to install the site as an application.
        const session = await page.createCDPSession();
        const manifest = await session.send('Page.getAppManifest');
        check('the manifest is read without errors and names the program',
              manifest.errors.length === 0 && manifest.data.includes('"name": "Рух тіл під дією сили тяжіння"'),
              manifest.errors.map((e) => e.message).join('; ') || manifest.url);
        const names = await page.evaluate(async () => {
            const all = [];
            for (const name of await caches.keys())
                all.push(...(await (await caches.open(name)).keys()).map((r) => `${name}:${new URL(r.url).pathname}`));
            return all;
        });
        await page.close();
        return names;
    })();
    const stopped = new Promise((resolve) => server.close(resolve));
    server.closeAllConnections();
    await stopped;
    const serverGone = await fetch(address).then(() => false, () => true);
    const offline = await browser.newPage();
    await offline.setViewport({ width: 1280, height: 800 });
    const response = await offline.goto(address).catch((error) => error);
    const fromWorker = !(response instanceof Error) && response.fromServiceWorker();
    const offlineShown = fromWorker && await waitForWindow(offline, 60);
    await offline.screenshot({ path: path.join(shotDir, 'offline-1280x800.png') });
    check('with the server stopped the page starts again from the service worker',
          serverGone && offlineShown, `server gone: ${serverGone}, page from the worker: ${fromWorker}; `
          + `${cached.length} files kept: ${cached.join(' ')}`);
} finally {
    await browser.close();
    if (server.listening) server.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
const failed = results.filter((passed) => !passed).length;
console.log(`${results.length - failed} of ${results.length} checks passed`);
process.exit(failed ? 1 : 0);
