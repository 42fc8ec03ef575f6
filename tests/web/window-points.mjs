// SPDX-License-Identifier: GPL-3.0-or-later
// Points of the program's window, in its own pixels (the form's layout), that
// the page checks and the desktop grabs (desktop-grabs.sh) click and drag:
// one table, so that both sides do the same thing at the same place.
// `node window-points.mjs shell` prints them as shell assignments.
export const windowSize = { width: 726, height: 529 };
export const at = {
    dropTab: [180, 10], throwTab: [540, 10],
    // The drop page's START and the speed arrow that steps up.
    dropStart: [47, 471], speedRight: [340, 492],
    // The throw page's START, its angle field, the "<" beside it and the
    // live check box.
    throwStart: [47, 471], angleField: [322, 490], angleDown: [300, 490], liveBox: [634, 58],
    // The angle track bar's thumb at 60 degrees, dragged up in steps.
    trackDragFrom: [682, 268], trackDragPath: [260, 250, 240, 230, 220, 210, 200, 190, 180],
    // The throw page's drawing area, left of the track bar.
    drawing: { x: 40, y: 23, width: 620, height: 420 },
};

if (process.argv[1] === new URL(import.meta.url).pathname && process.argv[2] === 'shell') {
    const snake = (name) => name.replace(/[A-Z]/g, (c) => `_${c.toLowerCase()}`);
    for (const [name, point] of Object.entries(at))
        if (Array.isArray(point)) console.log(`${snake(name)}="${point.join(' ')}"`);
}
