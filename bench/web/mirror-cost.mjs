// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen reader's mirror (src/web/accessibility-mirror.js) costs a
// page that no screen reader reads: the same session, alternately with the
// mirror and without it (its script served empty, so the program finds no
// mirror and leaves Qt's accessibility off), and the main thread's busy
// time each took, from Chromium's own counters (Performance.getMetrics:
// TaskDuration, ScriptDuration). The session: the page loaded, the speed
// stepped up, a flight at speed 2, then 200 mouse moves over the drawing
// area (each changes the X= and Y= readouts, so each sends the mirror an
// update). Prints one line per run and the medians.
// usage: node mirror-cost.mjs SITE_DIR RUNS   (bench/web/run-mirror-cost.sh runs it)
import path from 'node:path';
import { at } from '../../tests/web/window-points.mjs';
import { chromium, serve, sleep, pagePoint, waitForWindow, waitUntilStill } from '../../tests/web/page-helpers.mjs';

const [siteDir, runsText = '3'] = process.argv.slice(2);
const runs = Number(runsText);
const server = await serve(path.resolve(siteDir));
const address = `http://127.0.0.1:${server.address().port}/`;

async function session(withMirror) {
    const browser = await chromium(undefined);
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 1280, height: 800 });
        await page.setRequestInterception(true);
        page.on('request', (request) => {
            // The script under its marked name (src/web/gather-site.cmake).
            if (!withMirror && /\/accessibility-mirror\.[0-9a-f]+\.js$/.test(request.url()))
                request.respond({ status: 200, contentType: 'text/javascript', body: '' });
            else
                request.continue();
        });
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');
        await page.goto(address);
        await waitForWindow(page);
        const busy = async () => {
            const { metrics } = await cdp.send('Performance.getMetrics');
            const value = (name) => metrics.find((m) => m.name === name).value;
            return { task: value('TaskDuration'), script: value('ScriptDuration') };
        };
        const atLoad = await busy();
        let shot = await waitUntilStill(page, null, 30);
        await page.mouse.click(...await pagePoint(page, at.speedRight));
        await page.mouse.move(5, 5);
        shot = await waitUntilStill(page, shot, 30);
        const beforeFlight = await busy();
        await page.mouse.click(...await pagePoint(page, at.dropStart));
        await page.mouse.move(5, 5);
        await waitUntilStill(page, shot, 120);
        const afterFlight = await busy();
        for (let i = 0; i < 200; ++i) {
            await page.mouse.move(...await pagePoint(page, [100 + 2 * i, 100 + i]));
            await sleep(10);
        }
        await sleep(500);
        const end = await busy();
        const mirrored = await page.evaluate(() => document.querySelectorAll('[data-object]').length);
        return { load: atLoad.task, flight: afterFlight.task - beforeFlight.task, moves: end.task - afterFlight.task,
                 script: end.script, mirrored };
    } finally {
        await browser.close();
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (seconds) => `${(seconds * 1000).toFixed(0)} ms`;
const all = { true: [], false: [] };
for (let run = 0; run < runs; ++run) {
    for (const withMirror of [false, true]) {
        const r = await session(withMirror);
        all[withMirror].push(r);
        console.log(`run ${run + 1} ${withMirror ? 'with   ' : 'without'} the mirror (${r.mirrored} elements): `
                    + `load ${ms(r.load)}, flight ${ms(r.flight)}, 200 mouse moves ${ms(r.moves)}, `
                    + `script in all ${ms(r.script)}`);
    }
}
for (const withMirror of [false, true]) {
    const rs = all[withMirror];
    console.log(`median ${withMirror ? 'with   ' : 'without'} the mirror: load ${ms(median(rs.map((r) => r.load)))}, `
                + `flight ${ms(median(rs.map((r) => r.flight)))}, 200 mouse moves ${ms(median(rs.map((r) => r.moves)))}`);
}
server.close();
