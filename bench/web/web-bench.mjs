// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the web site cold in headless Chromium, as a new visitor on a phone,
// and prints what run-web-bench.sh sums up:
//
//   fetched PATH            each file the first visit takes from the server
//                           (the page's own requests and its service worker's)
//   load PROFILE PAINT PROGRESS WIRE
//                           per cold load under PROFILE: ms from navigation to
//                           the first frame that shows the program's window on
//                           the canvas; ms until the download's progress bar
//                           (#load-progress) was first visible, or "none";
//                           bytes that came over the wire
//   wire-gzip BYTES         the same first visit from a browser that accepts
//                           gzip only
//   part NAME BYTES         the sections of the program's .wasm: code, data, the rest
//   redraw MS               per step of the throw page's angle track bar with
//                           the live check box ticked, the CPU 4 times slower:
//                           ms from the key press to the end of the frame that
//                           draws the new curve
//
// Every load starts a fresh browser with an empty profile: no HTTP cache, no
// service worker, no compiled code kept from a previous load. The timed loads
// are served as scripts/serve-web.sh serves the site (scripts/web/serve-site.py:
// the brotli copies to a browser that accepts them), with the service worker
// kept out: Chromium's network profile does not slow down the worker's own
// requests, which on a first visit fetch the same files at once and fill the
// HTTP cache, so that the page's requests would come back from there.
// usage: node web-bench.mjs SITE_DIR RUNS
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { at } from '../../tests/web/window-points.mjs';
import { chromium, serve, sleep, pagePoint, pixelsOf, differences, canvasShot,
         waitForWindow, waitUntilStill } from '../../tests/web/page-helpers.mjs';

const [siteDir, runsText = '5'] = process.argv.slice(2);
const runs = Number(runsText);
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// A pupil's phone, and the networks it meets: Chromium's throughputs are in
// bytes per second, its latency in ms on top of each request.
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const megabits = (n) => (n * 1e6) / 8;
const profiles = {
    unthrottled: null,
    phone: { cpu: 4, latency: 60, download: megabits(9), upload: megabits(9) },
    'slow-4g': { cpu: 4, latency: 150, download: megabits(1.6), upload: megabits(0.75) },
};
const redrawSteps = 20;

// Runs in the page before its scripts. Qt draws the screen with the canvas's
// 2D context, putting each frame's changed part onto it with putImageData;
// after each task that drew, and before the browser shows the frame, the
// canvas is read back: the first frame with the many colours of the window
// (not a blank or single-coloured field) is the first paint of the window.
// Its time counts from the navigation's start (performance.now()). Every
// later frame's end is kept too (window.frameEnds), for the redraw.
// Meanwhile each animation frame looks for the download's progress bar.
function watchThePage() {
    window.frameEnds = [];
    let pending = false;
    const look = (context) => {
        if (pending) return;
        pending = true;
        queueMicrotask(() => {
            pending = false;
            const now = performance.now();
            if (window.firstWindowPaint !== undefined) {
                window.frameEnds.push(now);
                return;
            }
            const { width, height } = context.canvas;
            const pixels = context.getImageData(0, 0, width, height).data;
            const colours = new Set();
            for (let i = 0; i < pixels.length && colours.size <= 50; i += 4)
                colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
            if (colours.size > 50) window.firstWindowPaint = now;
        });
    };
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        const result = put.apply(this, args);
        look(this);
        return result;
    };
    const seekProgress = () => {
        if (window.firstWindowPaint !== undefined) return;
        const bar = document.getElementById('load-progress');
        const box = bar?.getBoundingClientRect();
        if (bar && bar.checkVisibility() && box.width > 0 && box.height > 0)
            window.progressVisible = performance.now();
        else
            requestAnimationFrame(seekProgress);
    };
    requestAnimationFrame(seekProgress);
    // The time each key press reached the page, for the redraw.
    window.keyTimes = [];
    window.addEventListener('keydown', (event) => window.keyTimes.push(event.timeStamp), true);
}
function withoutServiceWorker() {
    delete Navigator.prototype.serviceWorker;
}

// The site as scripts/serve-web.sh serves it; resolves to its address.
function serveLikeServeWeb(dir) {
    const server = spawn('python3', ['-u', path.join(root, 'scripts/web/serve-site.py'), dir],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    return new Promise((resolve, reject) => {
        server.stdout.once('data', (line) => {
            const address = /http:\S+/.exec(String(line));
            if (address) resolve({ address: address[0], stop: () => server.kill() });
            else reject(new Error(`serve-site.py said: ${line}`));
        });
        server.once('exit', (code) => reject(new Error(`serve-site.py ended (${code})`)));
    });
}

// A fresh browser and page under PROFILE, with the service worker kept out;
// bytes.total counts what comes over the wire. Calls USE(page, bytes), then
// closes the browser.
async function inFreshBrowser(profile, use, encodings = null) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbelat-web-bench-'));
    const browser = await chromium(dir);
    try {
        const page = await browser.newPage();
        await page.setViewport(phone);
        await page.evaluateOnNewDocument(withoutServiceWorker);
        await page.evaluateOnNewDocument(watchThePage);
        const session = await page.createCDPSession();
        await session.send('Network.enable');
        if (encodings) await session.send('Network.setExtraHTTPHeaders', { headers: { 'Accept-Encoding': encodings } });
        const bytes = { total: 0 };
        session.on('Network.loadingFinished', (event) => { bytes.total += event.encodedDataLength; });
        if (profile) {
            await session.send('Network.emulateNetworkConditions', {
                offline: false, latency: profile.latency,
                downloadThroughput: profile.download, uploadThroughput: profile.upload });
            await session.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
        }
        return await use(page, bytes, session);
    } finally {
        await browser.close();
        fs.rmSync(dir, { recursive: true, force: true });
    }
}

// Waits for the first paint of the window, up to 120 s; its time, or undefined.
async function firstPaint(page) {
    for (let waited = 0; waited < 1200; ++waited) {
        const painted = await page.evaluate(() => window.firstWindowPaint);
        if (painted !== undefined) return painted;
        await sleep(100);
    }
    return undefined;
}

// One cold load: prints its line, or fails when the window never appears.
async function coldLoad(address, name) {
    return inFreshBrowser(profiles[name], async (page, bytes) => {
        await page.goto(address);
        const painted = await firstPaint(page);
        if (painted === undefined) throw new Error(`${name}: the window did not appear within 120 s`);
        await sleep(500); // what the page still fetches after the paint
        const progress = await page.evaluate(() => window.progressVisible);
        console.log(`load ${name} ${painted.toFixed(0)} ${progress === undefined ? 'none' : progress.toFixed(0)} ${bytes.total}`);
    });
}

// The files of a first visit, the service worker's included, as the
// server saw them asked for.
async function firstVisitFiles(dir) {
    const fetched = [];
    const server = await serve(dir, fetched);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbelat-web-bench-'));
    const browser = await chromium(profile);
    try {
        const page = await browser.newPage();
        await page.setViewport(phone);
        await page.goto(`http://127.0.0.1:${server.address().port}/`);
        if (!await waitForWindow(page)) throw new Error('the window did not appear');
        await page.evaluate(() => navigator.serviceWorker.ready); // it has kept every file
        await sleep(500);
        return [...fetched];
    } finally {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
        server.close();
    }
}

// The throw page with the live check box ticked, then the angle track bar
// stepped by its arrow keys at 4 x CPU: per step, from the key's arrival to
// the end of the next frame drawn. Checks that the steps moved the curve.
async function liveRedraw(address) {
    return inFreshBrowser(null, async (page, bytes, session) => {
        await page.setViewport({ width: 1280, height: 800 });
        await page.goto(address);
        if (!await waitForWindow(page)) throw new Error('the window did not appear');
        for (const point of [at.throwTab, at.liveBox]) {
            await page.mouse.click(...await pagePoint(page, point));
            await sleep(300);
        }
        // A press on the thumb gives the track bar the focus without moving it.
        await page.mouse.click(...await pagePoint(page, at.trackDragFrom));
        await page.mouse.move(5, 5);
        const before = await waitUntilStill(page, null, 30);
        await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        for (let step = 0; step < redrawSteps; ++step) {
            const [frames, keys] = await page.evaluate(() => [window.frameEnds.length, window.keyTimes.length]);
            await page.keyboard.press(step < redrawSteps / 2 ? 'ArrowUp' : 'ArrowDown');
            let drawn;
            for (let waited = 0; waited < 50 && drawn === undefined; ++waited) {
                await sleep(20);
                drawn = await page.evaluate(([f, k]) => {
                    const pressed = window.keyTimes[k];
                    const end = window.frameEnds.slice(f).find((t) => t >= pressed);
                    return end === undefined ? undefined : end - pressed;
                }, [frames, keys]);
            }
            console.log(`redraw ${drawn === undefined ? 'none' : drawn.toFixed(1)}`);
            await sleep(200);
        }
        await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        // Half the steps up, half down: the curve is back where it was, so
        // one more step up shows that the keys reached the track bar.
        await page.keyboard.press('ArrowUp');
        const after = await waitUntilStill(page, before, 30);
        const changed = differences(await pixelsOf(page, before), await pixelsOf(page, after), at.drawing).count;
        if (changed === 0) throw new Error('the track bar\'s keys did not redraw the curve');
    });
}

// The sizes of a .wasm's sections as they are: the code (functions),
// the data (constants, tables, the resources compiled in) and all the rest.
function wasmParts(file) {
    const bytes = fs.readFileSync(file);
    const parts = { code: 0, data: 0, rest: 8 };
    const leb = (at) => {
        let value = 0;
        for (let shift = 0; ; shift += 7) {
            const byte = bytes[at.offset++];
            value += (byte & 0x7f) * 2 ** shift;
            if (!(byte & 0x80)) return value;
        }
    };
    for (const at = { offset: 8 }; at.offset < bytes.length;) {
        const start = at.offset;
        const id = bytes[at.offset++];
        const size = leb(at);
        at.offset += size;
        parts[{ 10: 'code', 11: 'data' }[id] ?? 'rest'] += at.offset - start;
    }
    return parts;
}

let failed = false;
const site = path.resolve(siteDir);
try {
    const files = await firstVisitFiles(site);
    for (const file of files) console.log(`fetched ${file}`);
    const program = files.find((file) => file.endsWith('.wasm'));
    for (const [name, bytes] of Object.entries(wasmParts(path.join(site, program))))
        console.log(`part ${name} ${bytes}`);
    const server = await serveLikeServeWeb(site);
    try {
        for (const name of Object.keys(profiles))
            for (let run = 0; run < runs; ++run) await coldLoad(server.address, name);
        await inFreshBrowser(null, async (page, bytes) => {
            await page.goto(server.address);
            if (await firstPaint(page) === undefined) throw new Error('the window did not appear');
            await sleep(500);
            console.log(`wire-gzip ${bytes.total}`);
        }, 'gzip');
        await liveRedraw(server.address);
    } finally {
        server.stop();
    }
} catch (error) {
    console.log(`failed: ${error.message}`);
    failed = true;
}
process.exit(failed ? 1 : 0);
