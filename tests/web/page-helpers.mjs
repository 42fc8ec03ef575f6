// SPDX-License-Identifier: GPL-3.0-or-later
// What the page checks share: a small web server for the site, Chromium,
// the canvas's place on the page, pictures of the window and their pixels.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { windowSize } from './window-points.mjs';

// puppeteer-core, from where scripts/install-deps.sh put it (NODE_MODULES).
const puppeteer = createRequire(path.join(process.env.NODE_MODULES, 'x'))('puppeteer-core');

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                '.png': 'image/png', '.svg': 'image/svg+xml' };

// How a server in trouble answers, for the checks of a failed download.
const troubles = {
    // The headers promise the whole file; half of it comes, then the
    // connection breaks.
    cut: (full, request, response) => {
        const bytes = fs.readFileSync(full);
        response.writeHead(200, { 'Content-Type': types[path.extname(full)], 'Content-Length': bytes.length });
        response.write(bytes.subarray(0, bytes.length >> 1), () => request.socket.destroy());
    },
    // Half the file, then the connection closes as if that were all: no
    // length announced, and an answer the browser may keep for an hour.
    'cut quietly': (full, request) => {
        const bytes = fs.readFileSync(full);
        request.socket.end(Buffer.concat([
            Buffer.from(`HTTP/1.1 200 OK\r\nContent-Type: ${types[path.extname(full)]}\r\n`
                        + 'Cache-Control: max-age=3600\r\nConnection: close\r\n\r\n'),
            bytes.subarray(0, bytes.length >> 1)]));
    },
    refuse: (full, request, response) => response.writeHead(503).end(),
    // The connection closes before any answer.
    drop: (full, request) => request.socket.destroy(),
};

// Serves the site as a plain static server does (scripts/serve-web.sh): the
// file's date as Last-Modified, and "not modified" to a browser that already
// holds it. Each file sent with a body is added to FETCHED, when given.
// TROUBLE(file, request), when given, may name one of the troubles above for
// that request, or hold it up: { wait: promise } answers once the promise
// has settled, { pauseHalfway: promise } sends half the body at once and the
// rest then.
export function serve(dir, fetched = [], trouble = () => null) {
    const server = http.createServer(async (request, response) => {
        let file = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (file.endsWith('/')) file += 'index.html';
        const full = path.join(dir, path.normalize(file));
        if (!full.startsWith(dir) || !fs.existsSync(full)) {
            response.writeHead(404).end();
            return;
        }
        const wrong = trouble(path.relative(dir, full), request);
        if (typeof wrong === 'string') {
            troubles[wrong](full, request, response);
            return;
        }
        await wrong?.wait;
        const modified = fs.statSync(full).mtime;
        modified.setMilliseconds(0);
        const since = Date.parse(request.headers['if-modified-since'] ?? '');
        if (since >= modified.getTime()) {
            response.writeHead(304).end();
            return;
        }
        fetched.push(path.relative(dir, full));
        response.writeHead(200, { 'Content-Type': types[path.extname(full)] || 'application/octet-stream',
                                  'Last-Modified': modified.toUTCString() });
        if (wrong?.pauseHalfway) {
            const bytes = fs.readFileSync(full);
            response.write(bytes.subarray(0, bytes.length >> 1));
            await wrong.pauseHalfway;
            response.end(bytes.subarray(bytes.length >> 1));
            return;
        }
        fs.createReadStream(full).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export const chromium = (userDataDir, extraArgs = []) => puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs],
});

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Each check's outcome, printed as it is made; the tally ends the run.
const results = [];
export function check(name, passed, detail = '') {
    results.push(passed);
    console.log(`${passed ? 'PASS' : 'FAIL'}: ${name}${detail ? ` (${detail})` : ''}`);
}
export function exitWithTally() {
    const failed = results.filter((passed) => !passed).length;
    console.log(`${results.length - failed} of ${results.length} checks passed`);
    process.exit(failed ? 1 : 0);
}

// The canvas as placed on the page: its corner and its scale. Read through
// the prototype: the page tells Qt an unscaled rectangle (page.js).
export async function placement(page) {
    return page.evaluate(() => {
        const rect = Element.prototype.getBoundingClientRect.call(document.getElementById('screen'));
        return { x: rect.x, y: rect.y, scale: rect.width / 726 };
    });
}
// The page's point (CSS pixels) at the middle of the window's pixel [x, y].
export async function pagePoint(page, [x, y]) {
    const p = await placement(page);
    return [p.x + (x + 0.5) * p.scale, p.y + (y + 0.5) * p.scale];
}

// The RGBA pixels of a PNG, decoded by the browser itself, as stored: the
// desktop's grabs carry a gamma and chromaticities that colour management
// would otherwise apply.
export async function pixelsOf(page, png) {
    return page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                              { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return { width: image.width, height: image.height,
                 data: Array.from(context.getImageData(0, 0, image.width, image.height).data) };
    }, Buffer.from(png).toString('base64'));
}
export function distinctColours({ data }) {
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return colours.size;
}
// The pixels whose colour differs, counted, and the rectangle around them;
// within AREA if given. A different size counts as every pixel.
export function differences(a, b, area = { x: 0, y: 0, width: a.width, height: a.height }) {
    if (a.width !== b.width || a.height !== b.height)
        return { count: Infinity, box: null };
    let count = 0;
    let [left, top, right, bottom] = [a.width, a.height, -1, -1];
    for (let y = area.y; y < area.y + area.height; ++y) {
        for (let x = area.x; x < area.x + area.width; ++x) {
            const i = 4 * (y * a.width + x);
            if (a.data[i] === b.data[i] && a.data[i + 1] === b.data[i + 1] && a.data[i + 2] === b.data[i + 2])
                continue;
            ++count;
            [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
        }
    }
    return { count, box: count ? { x: left, y: top, width: right - left + 1, height: bottom - top + 1 } : null };
}
export const differingPixels = (a, b) => differences(a, b).count;

// The whole canvas as the page shows it, scaled or not.
export async function canvasShot(page) {
    const p = await placement(page);
    return page.screenshot({ clip: { x: p.x, y: p.y, width: windowSize.width * p.scale, height: windowSize.height * p.scale } });
}

// Waits until the program's window is drawn: the canvas shown, with the
// many colours of the window rather than a blank field.
export async function waitForWindow(page, seconds = 90) {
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

// Shoots the canvas once a second until two shots in a row are the same,
// after the picture has first moved away from BEFORE (null: any picture);
// up to SECONDS. Returns the last shot (PNG); throws if it never settled.
export async function waitUntilStill(page, before, seconds) {
    let previous = null;
    let moved = before === null;
    const beforePixels = before && await pixelsOf(page, before);
    for (let waited = 0; waited < seconds; ++waited) {
        await sleep(1000);
        const shot = await canvasShot(page);
        const now = await pixelsOf(page, shot);
        if (!moved) {
            moved = differingPixels(now, beforePixels) > 0;
        } else if (previous && differingPixels(now, previous) === 0) {
            return shot;
        }
        previous = now;
    }
    throw new Error(`the page did not settle within ${seconds} s`);
}

// The rectangle of PICTURE's pixels darker than mid-grey within AREA: the
// text on a light control.
export function darkBox(picture, area) {
    let [left, top, right, bottom] = [Infinity, Infinity, -1, -1];
    for (let y = area.y; y < area.y + area.height; ++y) {
        for (let x = area.x; x < area.x + area.width; ++x) {
            const i = 4 * (y * picture.width + x);
            if (Math.max(picture.data[i], picture.data[i + 1], picture.data[i + 2]) >= 128) continue;
            [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
        }
    }
    return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}
// Where the rectangle AREA of NEEDLE appears, pixel for pixel, in HAYSTACK:
// its top-left corner there, or null.
export function findPicture(haystack, needle, area) {
    const same = (hx, hy, nx, ny) => {
        const h = 4 * (hy * haystack.width + hx);
        const n = 4 * (ny * needle.width + nx);
        return haystack.data[h] === needle.data[n] && haystack.data[h + 1] === needle.data[n + 1]
            && haystack.data[h + 2] === needle.data[n + 2];
    };
    for (let y = 0; y + area.height <= haystack.height; ++y) {
        for (let x = 0; x + area.width <= haystack.width; ++x) {
            let found = true;
            for (let dy = 0; found && dy < area.height; ++dy)
                for (let dx = 0; found && dx < area.width; ++dx)
                    found = same(x + dx, y + dy, area.x + dx, area.y + dy);
            if (found) return { x, y };
        }
    }
    return null;
}
