// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the page, read from Chromium's accessibility
// tree through the DevTools protocol: on both pages and with the error box
// open, the objects of the shared table (tests/support/accessible-objects.tsv,
// which the desktop's accessibility test checks the window against), with
// the same roles, names and values; the status bar's hint under the mouse;
// the focused node following each key of the keyboard walk; the four
// readouts said once together when a flight ends; actions done on the
// elements behind the nodes, as a screen reader does them, reaching the
// window; and no failure that axe-core finds against WCAG 2.1 A and AA.
// Writes what the tree says after each step to TRANSCRIPT.
// usage: node accessibility-check.mjs SITE_DIR TRANSCRIPT
import fs from 'node:fs';
import path from 'node:path';
import { serve, chromium, sleep, pagePoint, waitForWindow } from './page-helpers.mjs';
import { at } from './window-points.mjs';

const [siteDir, transcriptPath] = process.argv.slice(2);
const axeScript = path.join(process.env.AXE_DIR, 'node_modules', 'axe-core', 'axe.min.js');
const windowTitle = 'Рух тіл під дією сили тяжіння';

const results = [];
function check(name, passed, detail = '') {
    results.push(passed);
    console.log(`${passed ? 'PASS' : 'FAIL'}: ${name}${detail ? ` (${detail})` : ''}`);
}

// The table's objects of one state: role (Qt's name), name, value.
const table = fs.readFileSync(new URL('../support/accessible-objects.tsv', import.meta.url), 'utf8')
    .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
const expected = (state) => table.filter(([s]) => s === state).map(([, role, name, value]) => ({ role, name, value }));

// Chromium's roles for the window's objects (the mirror's ARIA roles).
const qtRoleOf = { main: 'Window', alertdialog: 'AlertMessage', tablist: 'PageTabList', tab: 'PageTab',
                   button: 'Button', checkbox: 'CheckBox', slider: 'Slider', spinbutton: 'SpinBox',
                   textbox: 'EditableText', paragraph: 'StaticText', status: 'StatusBar', tabpanel: 'Client',
                   image: 'Client' };

async function axTree(session) {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    return { byId: new Map(nodes.map((node) => [node.nodeId, node])), root: nodes[0] };
}
const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
const childrenOf = (tree, node) => (node.childIds ?? []).map((id) => tree.byId.get(id)).filter(Boolean);
function textOf(tree, node) {
    if (node.role?.value === 'StaticText') return node.name?.value ?? '';
    return childrenOf(tree, node).map((child) => textOf(tree, child)).join('');
}

// The window's objects as the page gives them, in the tree's order, each as
// the table writes it. A paragraph's name is its text and its value the
// number apart in it; an alert's value is its text (its description).
function objectOf(tree, node) {
    const role = qtRoleOf[node.role?.value];
    if (!role || node.ignored) return null;
    let name = node.name?.value ?? '';
    let value = node.value ? String(node.value.value) : '';
    if (role === 'StaticText' || role === 'StatusBar') {
        const parts = childrenOf(tree, node).filter((child) => child.role?.value === 'StaticText');
        name = textOf(tree, node);
        value = role === 'StaticText' && parts.length === 2 ? parts[1].name.value : '';
    }
    if (role === 'AlertMessage') value = node.description?.value ?? '';
    return { role, name, value, node };
}
function windowObjects(tree, inBox) {
    const found = [];
    const visit = (node, withinBox) => {
        const object = objectOf(tree, node);
        const box = withinBox || object?.role === 'AlertMessage';
        // The table's rule: what has a name or a value, the status bar and the page.
        if (object && box === inBox && (object.name || object.value || ['StatusBar', 'Client'].includes(object.role)))
            found.push(object);
        for (const child of childrenOf(tree, node)) visit(child, box);
    };
    const landmark = [...tree.byId.values()].find((node) => node.role?.value === 'main');
    if (landmark) visit(landmark, false);
    return found;
}
const said = (object) => (object ? `${object.role} "${object.name}"${object.value ? ` = ${object.value}` : ''}` : '(none)');
// With the states a reader says beside the name.
function saidWithStates(object) {
    const states = ['disabled', 'checked', 'selected']
        .filter((name) => object.node && [true, 'true'].includes(property(object.node, name)));
    return `${said(object)}${states.length ? ` (${states.join(', ')})` : ''}`;
}
const focusedIn = (tree) => {
    const node = [...tree.byId.values()].find((n) => property(n, 'focused') && n.role?.value !== 'RootWebArea');
    return node ? objectOf(tree, node) ?? { role: node.role?.value, name: node.name?.value ?? '', value: '' } : null;
};

// The transcript: after each step, the focused node and what changed.
const transcript = [];
let lastSaid = new Map();
function record(step, tree) {
    // Each object by its element, which stays while the object does.
    const now = new Map([...windowObjects(tree, false), ...windowObjects(tree, true)]
        .map((object) => [object.node.backendDOMNodeId, saidWithStates(object)]));
    const lines = [`## ${step}`, `focus: ${said(focusedIn(tree))}`];
    for (const [key, text] of now) if (lastSaid.get(key) !== text) lines.push(`  ${text}`);
    for (const [key, text] of lastSaid) if (!now.has(key)) lines.push(`  gone: ${text}`);
    lastSaid = now;
    transcript.push(lines.join('\n'));
}

function compareWithTable(tree, state, what) {
    const want = expected(state);
    const found = windowObjects(tree, state === 'error').map(({ role, name, value }) => ({ role, name, value }));
    const wrong = [];
    for (let i = 0; i < Math.max(want.length, found.length); ++i) {
        if (JSON.stringify(want[i]) !== JSON.stringify(found[i]))
            wrong.push(`#${i}: ${want[i] ? said(want[i]) : '(nothing)'} wanted, ${found[i] ? said(found[i]) : 'nothing'} found`);
    }
    // Side by side in the transcript: the desktop's object, the page's node.
    const pageRole = (object) => object?.node.role.value ?? '';
    transcript.push([`## the table's "${state}" (${what}): desktop | page`,
        ...windowObjects(tree, state === 'error').map((object, i) =>
            `  ${want[i] ? said(want[i]) : '(nothing)'} | ${pageRole(object)} ${said(object)}`)].join('\n'));
    check(`${what}: the page's tree holds the table's ${want.length} objects of "${state}"`, wrong.length === 0,
          wrong.slice(0, 4).join('; ') || `${found.length} objects, every role, name and value`);
}

// The tree once the window has answered: until WANTED holds, up to 5 s.
async function treeWhen(session, wanted = () => true, seconds = 5) {
    let tree;
    for (let waited = 0; waited < seconds * 10; ++waited) {
        tree = await axTree(session);
        if (wanted(tree)) return tree;
        await sleep(100);
    }
    return tree;
}
const focusIs = (role, name) => (tree) => focusedIn(tree)?.role === role && focusedIn(tree)?.name === name;
const objectNamed = (tree, role, name, inBox = false) =>
    windowObjects(tree, inBox).find((object) => object.role === role && object.name === name);

// Does to the element behind a node what a screen reader does: moves the
// focus to it, and then clicks it ("click"), or sets its value ("set:TEXT").
async function activate(session, object, how = 'click') {
    const { object: element } = await session.send('DOM.resolveNode', { backendNodeId: object.node.backendDOMNodeId });
    await session.send('Runtime.callFunctionOn', {
        objectId: element.objectId,
        functionDeclaration: `function (how) {
            this.focus();
            if (how === 'click') this.click();
            if (how.startsWith('set:')) {
                this.value = how.slice(4);
                this.dispatchEvent(new Event('input', { bubbles: true }));
            }
        }`,
        arguments: [{ value: how }],
    });
}

// Presses a key with its modifiers, "Shift+Tab" as a hand does.
async function chord(page, keys) {
    const names = keys.split('+');
    for (const name of names) await page.keyboard.down(name);
    for (const name of names.reverse()) await page.keyboard.up(name);
}

// Walks the page with KEY from the focused tab, checking each focused node.
async function keyboardWalk(page, session, key, stops, what) {
    const walked = [];
    let tree;
    for (const [role, name] of stops) {
        await chord(page, key);
        tree = await treeWhen(session, focusIs(role, name));
        walked.push(said(focusedIn(tree)));
    }
    const wanted = stops.map(([role, name]) => said({ role, name, value: '' }).replace(/ = .*/, ''));
    const got = walked.map((text) => text.replace(/ = .*/, ''));
    check(`${what}: the focused node follows each ${key}`, JSON.stringify(got) === JSON.stringify(wanted),
          got.join(' → '));
    record(`${key} × ${stops.length}: ${walked.join(' → ')}`, tree);
}

async function axeFailures(page, what) {
    if (!(await page.evaluate(() => typeof axe === 'object'))) await page.addScriptTag({ path: axeScript });
    const { violations } = await page.evaluate(() => axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
    check(`${what}: axe-core finds no WCAG 2.1 A/AA failure`, violations.length === 0,
          violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`).join('; ')
          || 'none');
}

const server = await serve(path.resolve(siteDir));
const browser = await chromium(undefined);
try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await waitForWindow(page);
    const session = await page.createCDPSession();
    // Every message the live region takes, in order.
    await page.evaluate(() => {
        window.saidAloud = [];
        const live = document.getElementById('a11y-announcements');
        new MutationObserver(() => { if (live.textContent) window.saidAloud.push(live.textContent); })
            .observe(live, { childList: true, characterData: true, subtree: true });
    });

    // (a) The first page at start, and the keyboard's walk round it.
    const dropTab = 'Рух вантажу, кинутого з літака';
    const throwTab = 'Рух тіла кинутого під кутом до горизонту';
    let tree = await treeWhen(session, focusIs('PageTab', dropTab));
    record('start', tree);
    const landmark = [...tree.byId.values()].find((node) => node.role?.value === 'main');
    check('one landmark named like the window holds the mirror', landmark?.name?.value === windowTitle
          && [...tree.byId.values()].filter((node) => node.role?.value === 'main').length === 1);
    check('at start the focused node is the first page\'s tab', focusIs('PageTab', dropTab)(tree),
          said(focusedIn(tree)));
    compareWithTable(tree, 'drop', 'at start');
    await axeFailures(page, 'the first page');
    // The status bar's hint in the tree follows the mouse: START's own
    // description while the mouse rests on it, none once it has left.
    const start = objectNamed(tree, 'Button', 'СТАРТ');
    const statusSays = (t) => windowObjects(t, false).find(({ role }) => role === 'StatusBar')?.name;
    await page.mouse.move(...await pagePoint(page, at.dropStart));
    tree = await treeWhen(session, (t) => statusSays(t) === start.node.description?.value);
    record('the mouse on START', tree);
    const onStart = statusSays(tree);
    await page.mouse.move(5, 5);
    tree = await treeWhen(session, (t) => statusSays(t) === '');
    record('the mouse off the window', tree);
    check('the status bar in the tree says the hint under the mouse', onStart === 'Запуск польоту літака'
          && onStart === start.node.description?.value && statusSays(tree) === '',
          `on START: "${onStart}", off the window: "${statusSays(tree)}"`);
    await keyboardWalk(page, session, 'Tab', [
        ['Button', 'СТАРТ'], ['Slider', 'Зміна висоти літака'], ['SpinBox', 'Зміна швидкості (кількість разів)'],
        ['EditableText', 'Зміна швидкості (кількість разів)'], ['Button', 'ОЧИСТИТИ'],
        ['StaticText', 'Висота літака 400'], ['StaticText', 'Висота вантажу 400'],
        ['StaticText', 'Положення літака 0'], ['StaticText', 'Положення вантажу 0'], ['PageTab', dropTab],
    ], 'the first page');
    await keyboardWalk(page, session, 'Shift+Tab', [
        ['StaticText', 'Положення вантажу 0'], ['StaticText', 'Положення літака 0'],
        ['StaticText', 'Висота вантажу 400'], ['StaticText', 'Висота літака 400'], ['Button', 'ОЧИСТИТИ'],
        ['EditableText', 'Зміна швидкості (кількість разів)'], ['SpinBox', 'Зміна швидкості (кількість разів)'],
        ['Slider', 'Зміна висоти літака'], ['Button', 'СТАРТ'], ['PageTab', dropTab],
    ], 'the first page, backwards');
    // The mirror takes no room on the page: the window's controls are the
    // canvas's to the pointer, and no element of the mirror has a box.
    const underPointer = await page.evaluate((points) => {
        const canvas = document.getElementById('screen');
        const rect = Element.prototype.getBoundingClientRect.call(canvas);
        return points.map(([x, y]) => document.elementFromPoint(rect.x + x, rect.y + y) === canvas);
    }, [at.dropTab, at.throwTab, at.dropStart, at.speedRight]);
    const boxes = await page.evaluate(() => [...document.querySelectorAll('[data-object]')]
        .filter((element) => element.getClientRects().length > 0).length);
    check('the mirror draws nothing and takes no pointer event', underPointer.every(Boolean) && boxes === 0,
          `canvas under the pointer: ${underPointer.join(', ')}; mirror elements with a box: ${boxes}`);

    // (b) The second tab activated through the tree: the second page.
    await activate(session, objectNamed(tree, 'PageTab', throwTab));
    tree = await treeWhen(session, (t) => objectNamed(t, 'PageTabList', throwTab));
    record('the second tab activated', tree);
    compareWithTable(tree, 'throw', 'the second tab activated through the tree');
    await axeFailures(page, 'the second page');
    // From the tab bar, which the activation focused.
    await keyboardWalk(page, session, 'Tab', [
        ['EditableText', 'Кут кидання (градуси)'], ['Button', 'СТАРТ'], ['Button', 'ОЧИСТИТИ'],
        ['Button', 'Зменшити кут кидання на 1 градус'], ['Button', 'Збільшити кут кидання на 1 градус'],
        ['Slider', 'Динамічна зміна кута кидання тіла'], ['CheckBox', 'зміна кута'], ['PageTab', throwTab],
    ], 'the second page');

    // (c) ">" activated through the tree.
    await page.evaluate(() => { window.saidAloud.length = 0; });
    await activate(session, objectNamed(tree, 'Button', 'Збільшити кут кидання на 1 градус'));
    tree = await treeWhen(session, (t) => objectNamed(t, 'EditableText', 'Кут кидання (градуси)')?.value === '61');
    record('">" activated', tree);
    await sleep(300);
    let heard = await page.evaluate(() => window.saidAloud.slice());
    check('">" activated through the tree turns the angle to 61 and says so',
          objectNamed(tree, 'EditableText', 'Кут кидання (градуси)')?.value === '61'
          && JSON.stringify(heard) === JSON.stringify(['Кут кидання (градуси) 61']), heard.join(' | '));
    // (d) A text the angle field refuses: typed into the field's element,
    // then START activated: the alert with the error's text and its OK
    // button, which has the focus; Enter closes it and the program goes on.
    await activate(session, objectNamed(tree, 'EditableText', 'Кут кидання (градуси)'), 'focus');
    await chord(page, 'Control+a');
    await page.keyboard.type('4x');
    tree = await treeWhen(session, (t) => objectNamed(t, 'EditableText', 'Кут кидання (градуси)')?.value === '4x');
    record('"4x" typed into the angle field', tree);
    check('typing into the field\'s element reaches the field',
          objectNamed(tree, 'EditableText', 'Кут кидання (градуси)')?.value === '4x');
    await activate(session, objectNamed(tree, 'Button', 'СТАРТ'));
    tree = await treeWhen(session, focusIs('Button', 'OK'));
    record('START activated', tree);
    compareWithTable(tree, 'error', 'the error box');
    check('the error box is an alert dialog with the focus on its OK button', focusIs('Button', 'OK')(tree)
          && windowObjects(tree, true)[0]?.node.role.value === 'alertdialog', said(focusedIn(tree)));
    await axeFailures(page, 'the second page with the error box open');
    // Through the tree, the window under the box takes nothing, as it takes
    // no click: ">" does not turn the angle.
    await activate(session, objectNamed(tree, 'Button', 'Збільшити кут кидання на 1 градус'));
    await sleep(500);
    tree = await treeWhen(session, focusIs('Button', 'OK'));
    record('">" activated under the box', tree);
    check('with the box open, ">" activated through the tree does nothing and the focus stays on OK',
          focusIs('Button', 'OK')(tree) && objectNamed(tree, 'EditableText', 'Кут кидання (градуси)')?.value === '4x',
          `${said(focusedIn(tree))}, ${said(objectNamed(tree, 'EditableText', 'Кут кидання (градуси)'))}`);
    const keysGoTo = await page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('Enter');
    // The focus goes back to the window's control once the window is active again.
    tree = await treeWhen(session, (t) => windowObjects(t, true).length === 0 && focusIs('Button', 'СТАРТ')(t));
    record('Enter', tree);
    check('Enter closes the alert, the focus back on START', windowObjects(tree, true).length === 0
          && focusIs('Button', 'СТАРТ')(tree), `Enter pressed on #${keysGoTo}; ${said(focusedIn(tree))}`);
    await activate(session, objectNamed(tree, 'EditableText', 'Кут кидання (градуси)'), 'focus');
    // This time the field's value set whole, as a reader's own edit box or
    // a voice command sets it (the browser then tells the element "input").
    await activate(session, objectNamed(tree, 'EditableText', 'Кут кидання (градуси)'), 'set:45');
    await activate(session, objectNamed(tree, 'Button', 'Збільшити кут кидання на 1 градус'));
    tree = await treeWhen(session, (t) => objectNamed(t, 'EditableText', 'Кут кидання (градуси)')?.value === '46');
    record('the field set to "45", ">" activated', tree);
    check('after the alert the program goes on: 45 set and ">" give 46',
          objectNamed(tree, 'EditableText', 'Кут кидання (градуси)')?.value === '46'
          && windowObjects(tree, true).length === 0);

    // The live check box, activated through the tree.
    await activate(session, objectNamed(tree, 'CheckBox', 'зміна кута'));
    tree = await treeWhen(session, (t) => property(objectNamed(t, 'CheckBox', 'зміна кута').node, 'checked') === 'true');
    record('the check box activated', tree);
    check('the check box activated through the tree is ticked',
          property(objectNamed(tree, 'CheckBox', 'зміна кута').node, 'checked') === 'true');

    // (e) Back to the first page with Ctrl+Tab; the spinner stepped up by
    // its key, the height track bar down by its key.
    await chord(page, 'Control+Tab');
    tree = await treeWhen(session, focusIs('PageTab', dropTab));
    record('Ctrl+Tab', tree);
    check('Ctrl+Tab brings the first page, its tab focused', focusIs('PageTab', dropTab)(tree)
          && objectNamed(tree, 'PageTabList', dropTab), said(focusedIn(tree)));
    const speed = () => objectNamed(tree, 'SpinBox', 'Зміна швидкості (кількість разів)');
    await activate(session, speed(), 'focus');
    await page.keyboard.press('ArrowUp');
    tree = await treeWhen(session, (t) => objectNamed(t, 'SpinBox', 'Зміна швидкості (кількість разів)')?.value === '2');
    record('the spinner focused, ArrowUp', tree);
    check('the spinner steps by its step from its element', speed()?.value === '2'
          && focusIs('SpinBox', 'Зміна швидкості (кількість разів)')(tree), said(speed()));

    // (f) START activated: a flight at speed 2. The readouts end as the
    // table has them, and the four are said once, together.
    await page.evaluate(() => { window.saidAloud.length = 0; });
    await activate(session, objectNamed(tree, 'Button', 'СТАРТ'));
    tree = await treeWhen(session, (t) => property(objectNamed(t, 'Button', 'СТАРТ').node, 'disabled'), 10);
    record('START activated', tree);
    check('START activated through the tree starts the flight, its controls disabled',
          property(objectNamed(tree, 'Button', 'СТАРТ').node, 'disabled') === true);
    tree = await treeWhen(session, (t) => !property(objectNamed(t, 'Button', 'СТАРТ').node, 'disabled'), 120);
    await sleep(500);
    tree = await axTree(session);
    record('the flight ended', tree);
    compareWithTable(tree, 'flight', 'after a flight at speed 2');
    heard = await page.evaluate(() => window.saidAloud.slice());
    const readouts = expected('flight').filter(({ role, value }) => role === 'StaticText' && value);
    const four = ['Висота літака', 'Висота вантажу', 'Положення літака', 'Положення вантажу']
        .map((caption) => readouts.find(({ name }) => name.startsWith(`${caption} `)).name).join(', ');
    check('the flight is said once, the four readouts together', JSON.stringify(heard) === JSON.stringify([four]),
          heard.join(' | ') || 'nothing said');

    const height = () => objectNamed(tree, 'Slider', 'Зміна висоти літака');
    await activate(session, height(), 'focus');
    await page.keyboard.press('ArrowDown');
    tree = await treeWhen(session, (t) => objectNamed(t, 'Slider', 'Зміна висоти літака')?.value !== '400');
    record('the height track bar focused, ArrowDown', tree);
    const heightReadout = windowObjects(tree, false).find(({ name }) => name.startsWith('Висота літака '));
    check('the height track bar steps from its element, its value the height readout\'s',
          height()?.value !== '400' && height()?.value === heightReadout?.value, `${said(height())}, ${said(heightReadout)}`);
} finally {
    await browser.close();
    server.close();
    fs.writeFileSync(transcriptPath, `${transcript.join('\n\n')}\n`);
}
fs.writeFileSync(transcriptPath, `${transcript.join('\n\n')}\n`);
console.log(`What the tree said, step by step: ${transcriptPath}`);
const failed = results.filter((passed) => !passed).length;
console.log(`${results.length - failed} of ${results.length} accessibility checks passed`);
process.exit(failed ? 1 : 0);
