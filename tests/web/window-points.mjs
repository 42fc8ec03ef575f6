// SPDX-License-Identifier: GPL-3.0-or-later
// The window's points (tests/support/window-points.txt, which the scripts
// that drive the desktop window read too), for the page checks: `at.dropStart`
// is [47, 471], `at.trackDragPath` the list of rows, `at.drawing` a rectangle.
import { readFileSync } from 'node:fs';

const table = readFileSync(new URL('../support/window-points.txt', import.meta.url), 'utf8');
const camel = (name) => name.replace(/_([a-z])/g, (_, c) => c.toUpperCase());

export const at = {};
for (const line of table.split('\n')) {
    const [name, ...values] = line.trim().split(/\s+/);
    if (name && !name.startsWith('#'))
        at[camel(name)] = values.map(Number);
}
const [width, height] = at.windowSize;
export const windowSize = { width, height };
const [x, y, drawingWidth, drawingHeight] = at.drawing;
at.drawing = { x, y, width: drawingWidth, height: drawingHeight };
