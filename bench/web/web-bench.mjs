// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the web site cold in headless Chromium, several times, and prints
// what run-web-bench.sh sums up:
//
//   fetched PATH      each file the first visit takes from the server (the
//                     page's own requests and the service worker's)
//   first-paint MS    per load: from navigation to the first frame that
//                     shows the program's window on the canvas
//
// Every load starts a fresh browser with an empty profile: no HTTP cache, no
// service worker, no compiled code kept from a previous load.
// usage: node web-bench.mjs SITE_DIR RUNS
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { chromium, serve, sleep } from '../../tests/web/page-helpers.mjs';

const [siteDir, runsText = '5'] = process.argv.slice(2);
const runs = Number(runsText);

// Runs in the page before its scripts. Qt draws the screen with WebGL; after
// each task that drew, and before the browser shows the frame, the canvas is
// read back: the first frame with the many colours of the window (not a
// blank or single-coloured field) is the first paint of the window. Its time
// counts from the navigation's start (performance.now()).
function watchFirstPaint() {
    let pending = false;
    const look = (gl) => {
        if (pending || window.firstWindowPaint !== undefined) return;
        pending = true;
        queueMicrotask(() => {
            pending = false;
            const now = performance.now();
            const width = gl.drawingBufferWidth;
            const height = gl.drawingBufferHeight;
            const pixels = new Uint8Array(width * height * 4);
            const bound = gl.getParameter(gl.FRAMEBUFFER_BINDING);
            gl.bindFramebuffer(gl.FRAMEBUFFER, null);
            gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
            gl.bindFramebuffer(gl.FRAMEBUFFER, bound);
            const colours = new Set();
            for (let i = 0; i < pixels.length && colours.size <= 50; i += 4)
                colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
            if (colours.size > 50) window.firstWindowPaint = now;
        });
    };
    const contexts = [window.WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean);
    for (const context of contexts) {
        for (const name of ['drawArrays', 'drawElements']) {
            const draw = context.prototype[name];
            context.prototype[name] = function (...args) {
                const result = draw.apply(this, args);
                look(this);
                return result;
            };
        }
    }
}

const fetched = [];
const server = await serve(path.resolve(siteDir), fetched);
const address = `http://127.0.0.1:${server.address().port}/`;
let failed = false;
try {
    for (let run = 0; run < runs; ++run) {
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbelat-web-bench-'));
        const browser = await chromium(profile);
        try {
            const page = await browser.newPage();
            await page.setViewport({ width: 1280, height: 800 });
            await page.evaluateOnNewDocument(watchFirstPaint);
            fetched.length = 0;
            await page.goto(address);
            let painted;
            for (let waited = 0; waited < 900 && painted === undefined; ++waited) {
                await sleep(100);
                painted = await page.evaluate(() => window.firstWindowPaint);
            }
            if (painted === undefined) {
                console.log('first-paint none (the window did not appear within 90 s)');
                failed = true;
                break;
            }
            console.log(`first-paint ${painted.toFixed(0)}`);
            if (run === 0) {
                // The service worker is ready once it has kept every file.
                await page.evaluate(() => navigator.serviceWorker.ready);
                await sleep(500);
                for (const file of fetched) console.log(`fetched ${file}`);
            }
        } finally {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        }
    }
} finally {
    server.close();
}
process.exit(failed ? 1 : 0);
