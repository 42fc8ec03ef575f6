// SPDX-License-Identifier: GPL-3.0-or-later
// The page carries its fonts cut to the characters the window can show
// (src/app/shipped_fonts_characters.txt), and has no other fonts to fall back
// on. This checks that a character outside them, typed into the angle field,
// draws as the face's missing-glyph box and nothing worse: the box, a hollow
// rectangle the same for every such character, in the field and nowhere
// else (no error box, no crash); and that the program then goes on: 45
// typed over it and START give the desktop's throw at 45, to the pixel.
// usage: node missing-glyph-check.mjs SITE_DIR SCREENSHOT_DIR DESKTOP_GRABS_DIR
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { at } from './window-points.mjs';
import { serve, chromium, sleep, pagePoint, pixelsOf, differences, canvasShot, waitForWindow,
         waitUntilStill, check, exitWithTally } from './page-helpers.mjs';

const [siteDir, shotDir, desktopDir] = process.argv.slice(2);

// Outside the cut: an ideograph and an Armenian letter, typed (the whole
// DejaVu face has the Armenian letter, the cut one has not), and an emoji,
// pasted (Qt's page takes no key that types two UTF-16 units).
const strangers = [['an ideograph', '\u4E2D', 'typed'], ['an Armenian letter', '\u0531', 'typed'],
                   ['an emoji', '\u{1F600}', 'pasted']];

// The field's text replaced by TEXT, as a pupil types or pastes it: the
// field clicked, its text selected, the text inserted.
async function replaceAngle(page, text, how = 'typed') {
    await page.mouse.click(...await pagePoint(page, at.angleField));
    await page.mouse.move(5, 5); // no hint in the status bar
    await sleep(300);
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    if (how === 'pasted') {
        await page.evaluate((t) => navigator.clipboard.writeText(t), text);
        await page.keyboard.down('Control');
        await page.keyboard.press('v');
        await page.keyboard.up('Control');
    } else {
        // Each character as a key that types it, as the browser reports a
        // key of a keyboard layout or an input method's result.
        const session = await page.createCDPSession();
        for (const character of text) {
            await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: character, text: character,
                                                           unmodifiedText: character });
            await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character });
        }
        await session.detach();
    }
    await sleep(1000);
}

// The field's pixels once its text caret is hidden: the caret blinks, so of
// several shots the one with the fewest dark pixels in the field.
async function fieldWithoutCaret(page, field) {
    let best = null;
    for (let shot = 0; shot < 8; ++shot) {
        const pixels = await pixelsOf(page, await canvasShot(page));
        const dark = countDark(pixels, field);
        if (!best || dark < best.dark) best = { pixels, dark };
        await sleep(150);
    }
    return best.pixels;
}
// The rectangle of the angle field's ground (its palette's green) around POINT.
function fieldGround(pixels, [px, py]) {
    let [left, top, right, bottom] = [Infinity, Infinity, -1, -1];
    for (let y = py - 20; y <= py + 20; ++y) {
        for (let x = px - 30; x <= px + 30; ++x) {
            const i = 4 * (y * pixels.width + x);
            if (pixels.data[i] !== 128 || pixels.data[i + 1] !== 255 || pixels.data[i + 2] !== 0) continue;
            [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
        }
    }
    return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}
// Text's ink on the field's green: darker than its ground, and not the
// caret, which is drawn in the ground's inverse (a violet).
function isDark({ data, width }, x, y) {
    const i = 4 * (y * width + x);
    return data[i + 1] < 200 && data[i + 2] < 64;
}
function inkBox(pixels, area) {
    let [left, top, right, bottom] = [Infinity, Infinity, -1, -1];
    for (let y = area.y; y < area.y + area.height; ++y) {
        for (let x = area.x; x < area.x + area.width; ++x) {
            if (!isDark(pixels, x, y)) continue;
            [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
        }
    }
    return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}
function countDark(pixels, area) {
    let count = 0;
    for (let y = area.y; y < area.y + area.height; ++y)
        for (let x = area.x; x < area.x + area.width; ++x) count += isDark(pixels, x, y);
    return count;
}
// Whether the dark pixels of AREA form a hollow rectangle, taller than
// wide, as the faces' missing-glyph box is: every pixel of its edges dark,
// none inside.
function hollowBox(pixels, area) {
    const box = inkBox(pixels, area);
    if (!box || box.width < 3 || box.height < 2 * box.width - 2) return { box, hollow: false };
    let edges = true;
    let inside = false;
    for (let y = box.y; y < box.y + box.height; ++y) {
        for (let x = box.x; x < box.x + box.width; ++x) {
            const edge = x === box.x || y === box.y || x === box.x + box.width - 1 || y === box.y + box.height - 1;
            if (edge) edges &&= isDark(pixels, x, y);
            else inside ||= isDark(pixels, x, y);
        }
    }
    return { box, hollow: edges && !inside };
}

const server = await serve(path.resolve(siteDir));
const address = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zumbelat-glyph-profile-'));
fs.mkdirSync(shotDir, { recursive: true });
const browser = await chromium(profile);
try {
    const page = await browser.newPage();
    const failures = [];
    page.on('pageerror', (error) => failures.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') failures.push(message.text()); });
    await page.setViewport({ width: 1280, height: 800 });
    await browser.defaultBrowserContext().overridePermissions(address, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await page.goto(address);
    await waitForWindow(page);
    await page.mouse.click(...await pagePoint(page, at.throwTab));
    await page.mouse.move(5, 5);
    const before = await pixelsOf(page, await waitUntilStill(page, null, 30));

    // The field: its green ground around the point the checks click.
    const area = fieldGround(before, at.angleField);
    check('the angle field is found by its green ground', area !== null, JSON.stringify(area));

    let firstBox = null;
    for (const [what, character, how] of strangers) {
        if (!area) break;
        await replaceAngle(page, character, how);
        const typed = await fieldWithoutCaret(page, area);
        fs.writeFileSync(path.join(shotDir, `missing-glyph-${what.replaceAll(' ', '-')}.png`), await canvasShot(page));
        const { box, hollow } = hollowBox(typed, area);
        check(`${what} ${how} into the angle field draws as the missing-glyph box`, hollow,
              `dark pixels within ${JSON.stringify(box)}`);
        // Nothing else on the window changed (the field's frame shows its
        // focus): no box of any kind opened.
        const framed = { x: area.x - 3, y: area.y - 3, width: area.width + 6, height: area.height + 6 };
        const { count: elsewhere } = differences(before, typed);
        const { count: inField } = differences(before, typed, framed);
        check(`${what} changes nothing outside the field`, elsewhere === inField,
              `${elsewhere - inField} pixels changed outside it`);
        const boxPixels = box && typed.data.filter((_, i) => {
            const x = (i >> 2) % typed.width;
            const y = Math.floor((i >> 2) / typed.width);
            return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
        }).join();
        if (firstBox === null) firstBox = boxPixels;
        else check(`${what} draws the same box as the first`, boxPixels === firstBox);
    }

    // The program goes on: 45 over the box and START draw the desktop's throw.
    await replaceAngle(page, '45');
    await page.mouse.click(...await pagePoint(page, at.throwStart));
    await page.mouse.move(5, 5);
    const thrown = await waitUntilStill(page, null, 30);
    fs.writeFileSync(path.join(shotDir, 'missing-glyph-then-45.png'), thrown);
    const desktop = await pixelsOf(page, fs.readFileSync(path.join(desktopDir, 'throw-45.png')));
    const { count } = differences(await pixelsOf(page, thrown), desktop);
    check('then 45 and START show the desktop\'s throw at 45 to the pixel', count === 0, `${count} pixels differ`);
    check('the page reported no error', failures.length === 0, failures.join('; '));
} finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
exitWithTally();
