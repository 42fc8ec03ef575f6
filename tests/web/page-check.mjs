// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the web site in headless Chromium, as a visitor would, and checks:
// that a browser without WebAssembly gets a note and one without WebGL the
// window; that the window appears (and at a phone's width, that clicks and
// touches still land on the control under them); that at a desktop's size, unscaled,
// it shows the desktop program's window to the pixel, state by state, after
// the same clicks, keys and drags (desktop-grabs.sh grabbed those); that the
// error box opens, closes and lets the program go on; that a phone's
// on-screen keyboard types into the angle field; and that the page starts
// again from the service worker's copy with the server gone.
// usage: node page-check.mjs SITE_DIR SCREENSHOT_DIR DESKTOP_GRABS_DIR
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { at } from './window-points.mjs';
import { serve, chromium, sleep, placement, pagePoint, pixelsOf, differences, differingPixels,
         canvasShot, waitForWindow, waitUntilStill, darkBox, findPicture, check, exitWithTally } from './page-helpers.mjs';

const [siteDir, shotDir, desktopDir] = process.argv.slice(2);


// The visitor's hand. The pointer leaves the canvas after each click, as it
// leaves the desktop's window, so that the status bar shows no hint.
async function click(page, point) {
    await page.mouse.click(...await pagePoint(page, point));
    await page.mouse.move(5, 5);
}
async function typeAngle(page, text) {
    await page.mouse.click(...await pagePoint(page, at.angleField));
    await sleep(300); // the window takes the focus back after a closed box
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.type(text);
}
// Drags the track bar's thumb from its place at 60 degrees up the track,
// with the mouse or with a finger, as desktop-grabs.sh drags it.
async function dragTrackBar(page, input) {
    const [x, y] = await pagePoint(page, at.trackDragFrom);
    const p = await placement(page);
    const path = at.trackDragPath.map((windowY) => p.y + (windowY + 0.5) * p.scale);
    if (input === 'mouse') {
        await page.mouse.move(x, y);
        await page.mouse.down();
        for (const pathY of path) {
            await page.mouse.move(x, pathY);
            await sleep(50);
        }
        await page.mouse.up();
        await page.mouse.move(5, 5);
    } else {
        await page.touchscreen.touchStart(x, y);
        for (const pathY of path) {
            await page.touchscreen.touchMove(x, pathY);
            await sleep(50);
        }
        await page.touchscreen.touchEnd();
    }
}

// Touch devices with on-screen keyboards, by their user agents: Qt's input
// for such keyboards follows the browser's platform, read from the agent.
const touchDevices = {
    'an Android phone': 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) '
        + 'Chrome/120.0.0.0 Mobile Safari/537.36',
    'a Chromebook used by touch': 'Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 '
        + '(KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36',
};
// On a touch device at a phone's size, the throw page, 45 in the angle field
// set with the on-screen keyboard or with the "<" button, and START; returns
// the canvas's shot.
async function phoneThrowAt45(address, browser, how, agent = touchDevices['an Android phone']) {
    const phone = await browser.newPage();
    await phone.setUserAgent(agent);
    await phone.setViewport({ width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
    await phone.goto(address);
    await waitForWindow(phone);
    const tap = async (point) => {
        await phone.touchscreen.tap(...await pagePoint(phone, point));
        await sleep(300);
    };
    await tap(at.throwTab);
    if (how === 'keyboard') {
        await tap(at.angleField);
        const keyboard = await phone.createCDPSession();
        const key = async (name, code) => {
            for (const type of ['rawKeyDown', 'keyUp'])
                await keyboard.send('Input.dispatchKeyEvent', { type, key: name, code: name, windowsVirtualKeyCode: code });
        };
        await key('End', 35);
        await key('Backspace', 8);
        await key('Backspace', 8);
        await keyboard.send('Input.insertText', { text: '45' });
        await key('Enter', 13);
    } else {
        for (let angle = 60; angle > 45; --angle) await tap(at.angleDown);
    }
    await tap(at.throwStart);
    const shot = await waitUntilStill(phone, null, 30);
    await phone.close();
    return shot;
}

// The page's window against the desktop's grab of the same state
// (desktop-grabs.sh), pixel for pixel; the shot is kept beside the others.
async function compareWithDesktop(page, grab, shot, what, shotName = grab) {
    fs.writeFileSync(path.join(shotDir, `page-${shotName}.png`), shot);
    const desktop = await pixelsOf(page, fs.readFileSync(path.join(desktopDir, `${grab}.png`)));
    const { count, box } = differences(await pixelsOf(page, shot), desktop);
    check(`${what}: the page shows the desktop's window to the pixel`, count === 0,
          `${count} pixels differ from ${grab}.png${box ? ` within ${JSON.stringify(box)}` : ''}`);
}

const server = await serve(path.resolve(siteDir));
const address = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbelat-web-profile-'));
fs.mkdirSync(shotDir, { recursive: true });

// A browser without WebAssembly gets the page's note saying what it lacks
// instead of a blank page. (Chromium's switch for WebAssembly does not reach
// the page: the page's world loses it before any of its scripts run.)
const withoutWebAssembly = await chromium();
try {
    const page = await withoutWebAssembly.newPage();
    await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    await page.goto(address);
    await sleep(1000);
    const note = await page.$eval('#notice', (element) => (element.hidden ? '' : element.textContent));
    check('without WebAssembly the page says so', note.includes('немає WebAssembly'), note);
} finally {
    await withoutWebAssembly.close();
}

// Without WebGL the window comes all the same: the screen is drawn with the
// canvas's 2D context.
const withoutWebGL = await chromium(undefined, ['--disable-3d-apis']);
try {
    const page = await withoutWebGL.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(address);
    const shown = await waitForWindow(page, 60);
    const webGL = await page.evaluate(() => Boolean(document.createElement('canvas').getContext('webgl')));
    check('without WebGL the window appears', shown && !webGL,
          `${shown ? 'shown' : 'not shown'}, WebGL ${webGL ? 'present' : 'absent'}`);
    if (shown) fs.writeFileSync(path.join(shotDir, 'page-without-webgl.png'), await canvasShot(page));
} finally {
    await withoutWebGL.close();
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

    // (b) The desktop's window, state by state, with the desktop's clicks,
    // keys and drags (desktop-grabs.sh makes the same, in the same order).
    let shot = await waitUntilStill(desk, null, 30);
    await compareWithDesktop(desk, 'start', shot, 'at start');

    await click(desk, at.speedRight);
    shot = await waitUntilStill(desk, shot, 30);
    await click(desk, at.dropStart);
    shot = await waitUntilStill(desk, shot, 120);
    await compareWithDesktop(desk, 'flight-speed-2', shot, 'after a flight at speed 2');

    await click(desk, at.throwTab);
    shot = await waitUntilStill(desk, shot, 30);
    await typeAngle(desk, '45');
    await click(desk, at.throwStart);
    shot = await waitUntilStill(desk, shot, 30);
    await compareWithDesktop(desk, 'throw-45', shot, 'after a throw at 45 degrees');

    // The live check box on, the thumb dragged: the curve follows it.
    await click(desk, at.liveBox);
    const beforeDrag = await waitUntilStill(desk, shot, 30);
    await dragTrackBar(desk, 'mouse');
    shot = await waitUntilStill(desk, beforeDrag, 30);
    await compareWithDesktop(desk, 'track-drag', shot, 'after the track bar dragged with the mouse');
    const curveChanged = differences(await pixelsOf(desk, beforeDrag), await pixelsOf(desk, shot), at.drawing).count;
    check('the drag redrew the curve', curveChanged > 0, `${curveChanged} pixels of the drawing area changed`);

    // (c) A bad angle: the error box opens over the window with the desktop
    // box's message, to the pixel; Enter closes it and the program goes on
    // (then 45 and START give the desktop's window again).
    await typeAngle(desk, '4x');
    await click(desk, at.throwStart);
    const withBox = await waitUntilStill(desk, shot, 30);
    fs.writeFileSync(path.join(shotDir, 'page-error-box.png'), withBox);
    const desktopBox = await pixelsOf(desk, fs.readFileSync(path.join(desktopDir, 'error-box.png')));
    // The message: the dark text right of the icon, above the OK button.
    const message = darkBox(desktopBox, { x: 50, y: 0, width: desktopBox.width - 50, height: desktopBox.height / 2 });
    const messageAt = message && findPicture(await pixelsOf(desk, withBox), desktopBox, message);
    check('a bad angle opens the error box with the desktop box\'s message', messageAt !== null,
          `the message's ${message?.width} x ${message?.height} pixels ${messageAt ? `at ${JSON.stringify(messageAt)}` : 'not found'}`);
    await desk.keyboard.press('Enter');
    shot = await waitUntilStill(desk, withBox, 30);
    await typeAngle(desk, '45');
    await click(desk, at.throwStart);
    shot = await waitUntilStill(desk, shot, 30);
    await compareWithDesktop(desk, 'after-error', shot, 'after the error box closed, 45 typed and START');
    await desk.close();

    // The same drag with a finger, on a touch screen at the same size.
    const touchDesk = await browser.newPage();
    await touchDesk.setViewport({ width: 1280, height: 800, hasTouch: true });
    await touchDesk.goto(address);
    await waitForWindow(touchDesk);
    for (const point of [at.throwTab, at.liveBox]) {
        await touchDesk.touchscreen.tap(...await pagePoint(touchDesk, point));
        await sleep(500);
    }
    shot = await waitUntilStill(touchDesk, null, 30);
    await dragTrackBar(touchDesk, 'touch');
    shot = await waitUntilStill(touchDesk, shot, 30);
    await compareWithDesktop(touchDesk, 'track-drag', shot, 'after the track bar dragged with a finger',
                             'track-drag-touch');
    await touchDesk.close();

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

    // (d) A phone's on-screen keyboard: the angle field tapped, its text
    // deleted and 45 typed as such a keyboard sends it (keys for Backspace
    // and Enter, the text as one insertion), then START: the window shows
    // what the "<" button tapped down to 45 shows.
    const stepped = await phoneThrowAt45(address, browser, 'arrows');
    fs.writeFileSync(path.join(shotDir, 'phone-arrows-45.png'), stepped);
    for (const [device, agent] of Object.entries(touchDevices)) {
        const typed = await phoneThrowAt45(address, browser, 'keyboard', agent);
        fs.writeFileSync(path.join(shotDir, `keyboard-45-${device.replaceAll(' ', '-')}.png`), typed);
        const keyboardPage = await browser.newPage();
        const keyboardDiffer = differingPixels(await pixelsOf(keyboardPage, typed), await pixelsOf(keyboardPage, stepped));
        await keyboardPage.close();
        check(`on ${device} the on-screen keyboard types the angle`, keyboardDiffer === 0,
              `${keyboardDiffer} pixels differ from the throw at 45 set with the "<" button`);
    }

    // (e) Offline: the first visit left every file with the service worker.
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
exitWithTally();
