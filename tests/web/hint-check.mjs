// SPDX-License-Identifier: GPL-3.0-or-later
// The hint under the mouse, in headless Chromium: with the mouse resting on a
// control the status bar shows that control's hint, and the page shows the
// desktop program's window to the pixel after the same moves
// (desktop-hover-grabs.sh grabbed those); a caption label without a hint
// empties the bar; while the aircraft slides under a still mouse the bar
// shows the sky's hint, the aircraft's while it is under the mouse, then
// the sky's again; and in a page of a phone's size, scaled down, a resting
// mouse shows the hint too.
// usage: node hint-check.mjs SITE_DIR SCREENSHOT_DIR DESKTOP_GRABS_DIR
import fs from 'node:fs';
import path from 'node:path';
import { at } from './window-points.mjs';
import { serve, chromium, placement, pagePoint, pixelsOf, differences, canvasShot, waitForWindow,
         waitUntilStill, findPicture, check, exitWithTally } from './page-helpers.mjs';

const [siteDir, shotDir, desktopDir] = process.argv.slice(2);

// The window's rectangles, as {x, y, width, height}.
const area = ([x, y, width, height]) => ({ x, y, width, height });
const hintPanel = area(at.hintPanel);

const restOn = async (page, point) => page.mouse.move(...await pagePoint(page, point));
const grabbed = (page, name) => pixelsOf(page, fs.readFileSync(path.join(desktopDir, `${name}.png`)));

// The page's window against the desktop's grab NAME, pixel for pixel.
async function compareWithDesktop(page, shot, name, what) {
    fs.writeFileSync(path.join(shotDir, `page-${name}.png`), shot);
    const { count, box } = differences(await pixelsOf(page, shot), await grabbed(page, name));
    check(`${what}: the page shows the desktop's window and hint to the pixel`, count === 0,
          `${count} pixels differ from ${name}.png${box ? ` within ${JSON.stringify(box)}` : ''}`);
}
// The mouse moved to POINT and left there; the window once settled (or as
// it stands when it never changed).
async function hover(page, before, point, name, what) {
    await restOn(page, point);
    const shot = await waitUntilStill(page, before, 30).catch(() => canvasShot(page));
    await compareWithDesktop(page, shot, name, `the mouse on ${what}`);
    return shot;
}

// Which of KNOWN hints (desktop grabs, by name) the page's hint panel shows
// now, to the pixel; "another" for none of them.
async function hintShown(page, known) {
    const p = await placement(page);
    const panel = await pixelsOf(page, await page.screenshot({
        clip: { x: p.x + hintPanel.x, y: p.y + hintPanel.y, width: hintPanel.width, height: hintPanel.height } }));
    for (const [name, grab] of Object.entries(known))
        if (findPicture(panel, grab, hintPanel)) return name;
    return 'another';
}

const server = await serve(path.resolve(siteDir));
const address = `http://127.0.0.1:${server.address().port}/`;
fs.mkdirSync(shotDir, { recursive: true });
const browser = await chromium();
try {
    const desk = await browser.newPage();
    await desk.setViewport({ width: 1280, height: 800 });
    await desk.goto(address);
    await waitForWindow(desk);
    let shot = await waitUntilStill(desk, null, 30);

    // Resting on controls of the drop page, in desktop-hover-grabs.sh's order.
    shot = await hover(desk, shot, at.dropStart, 'hover-start', 'START');
    shot = await hover(desk, shot, at.heightTrack, 'hover-height-track', 'the height track bar');
    shot = await hover(desk, shot, at.sky, 'hover-sky', 'the sky');
    shot = await hover(desk, shot, at.captionLabel, 'hover-caption-label', 'a caption label without a hint');
    shot = await hover(desk, shot, at.aircraft, 'hover-aircraft', 'the aircraft');

    // START, then the mouse still on the aircraft's path: the hint panel,
    // read as often as the page can be shot, until the aircraft has passed.
    const known = {};
    for (const [hint, name] of [['START', 'hover-start'], ['sky', 'hover-sky'], ['aircraft', 'hover-aircraft'],
                                ['none', 'hover-caption-label']])
        known[hint] = await grabbed(desk, name);
    await desk.mouse.click(...await pagePoint(desk, at.dropStart));
    await restOn(desk, at.aircraftPath);
    const seen = []; // each hint in turn, with how many reads showed it
    let passedAt = null;
    for (const begun = Date.now(); Date.now() - begun < 60000;) {
        const hint = await hintShown(desk, known);
        if (hint === seen.at(-1)?.hint) ++seen.at(-1).reads;
        else seen.push({ hint, reads: 1 });
        if (hint === 'sky' && seen.some((s) => s.hint === 'aircraft')) passedAt ??= Date.now();
        else passedAt = null;
        if (passedAt && Date.now() - passedAt > 1000) break;
    }
    const underTheMouse = seen.map((s) => s.hint).filter((hint, i) => !(i === 0 && hint === 'START'));
    check('the aircraft sliding under a still mouse: the sky\'s hint, the aircraft\'s, the sky\'s again',
          JSON.stringify(underTheMouse) === JSON.stringify(['sky', 'aircraft', 'sky']),
          `seen: ${seen.map((s) => `${s.hint} (${s.reads} reads)`).join(', ')}`);
    shot = await waitUntilStill(desk, shot, 120);
    await compareWithDesktop(desk, shot, 'flight-under-mouse', 'after the flight under the mouse');

    // The throw page: its tab clicked, the mouse on the live check box.
    await desk.mouse.click(...await pagePoint(desk, at.throwTab));
    shot = await hover(desk, shot, at.liveBox, 'hover-live-box', 'the throw page\'s live check box');
    await desk.close();

    // In a page as small as a phone's, at a phone's density, the window is
    // scaled down; the mouse resting on START brings its hint into the
    // status bar, and changes nothing else but the button's own look under
    // the mouse. (Not with Chromium's mobile emulation: there each
    // screenshot resizes the page, and now and then the hint is gone after
    // it, as when the mouse leaves the window.)
    const phone = await browser.newPage();
    await phone.setViewport({ width: 412, height: 915, deviceScaleFactor: 2.625 });
    await phone.goto(address);
    await waitForWindow(phone);
    const still = await waitUntilStill(phone, null, 30);
    await restOn(phone, at.dropStart);
    const after = await pixelsOf(phone, await waitUntilStill(phone, still, 30));
    const before = await pixelsOf(phone, still);
    await phone.screenshot({ path: path.join(shotDir, 'phone-hover-start.png') });
    const scale = after.width / 726;
    const scaled = ({ x, y, width, height }) => {
        const [left, top] = [Math.floor(x * scale), Math.floor(y * scale)];
        return { x: left, y: top, width: Math.min(Math.ceil((x + width) * scale), after.width) - left,
                 height: Math.min(Math.ceil((y + height) * scale), after.height) - top };
    };
    const inPanel = differences(before, after, scaled(hintPanel)).count;
    const inButton = differences(before, after, scaled(area(at.dropStartButton))).count;
    const all = differences(before, after).count;
    check('at 412 x 915 the mouse on START shows a hint in the status bar and changes nothing but START',
          inPanel > 0 && inPanel + inButton === all,
          `${inPanel} pixels changed in the hint panel, ${inButton} on START, ${all - inPanel - inButton} elsewhere`);
    await phone.close();
} finally {
    await browser.close();
    server.close();
}
exitWithTally();
