// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the page: a mirror of the window's
// accessible tree, which the program sends whenever it changes
// (src/app/accessibility/web_bridge.h). One element for each object, with
// the ARIA role, name, value and state a reader knows it by, in the
// window's order, under one landmark named like the window.
//
// The mirror lives inside the canvas, as its fallback content: the browser
// draws none of it and sends it no pointer events, so every pixel, click
// and touch stays the window's. Keys pressed on a mirror element pass
// through the canvas on their way, where the window's own keyboard handler
// takes them, so the keyboard works as it always has. The element of the
// control with the window's focus has the page's focus, so a reader knows
// where it is; what a reader does to an element (activates it, moves the
// focus to it, types into it) is handed to the window's control.
'use strict';

var accessibilityMirror = (function () {
    const idPrefix = 'a11y-';
    const elements = new Map(); // object id → element
    let canvas = null;
    let root = null; // the mirror's one element in the canvas
    let live = null;
    let act = () => {};
    let focusId = ''; // the object with the window's focus
    let following = false; // the page's focus moved by the mirror, not by a reader

    // The element kind for an object: its tag and ARIA role.
    function kindOf(node, parentRole) {
        switch (node.role) {
        case 'Window': return ['div', 'main'];
        case 'Dialog': case 'AlertMessage': return ['div', 'alertdialog'];
        case 'PageTabList': return ['div', 'tablist'];
        case 'PageTab': return ['div', 'tab'];
        case 'Button': return ['div', 'button'];
        case 'CheckBox': return ['div', 'checkbox'];
        case 'Slider': return ['div', 'slider'];
        case 'SpinBox': return ['div', 'spinbutton'];
        case 'EditableText': return ['input', null];
        case 'StaticText': return ['p', null];
        case 'StatusBar': return ['div', 'status'];
        default:
            // A page of the tab control, a named picture, or a plain container.
            if (parentRole === 'LayeredPane') return ['div', 'tabpanel'];
            if (node.name) return ['div', 'img'];
            return ['div', null];
        }
    }

    function setAttribute(element, name, value) {
        if (value === null || value === undefined || value === false || value === '')
            element.removeAttribute(name);
        else if (element.getAttribute(name) !== String(value))
            element.setAttribute(name, String(value));
    }

    // The element's text: a readout's caption, then its number apart, so that
    // the two read as one line and the number can still be found alone.
    function setText(element, node) {
        const number = node.value && node.name.endsWith(node.value) ? node.value : '';
        const caption = node.name.slice(0, node.name.length - number.length);
        if (element.dataset.text === `${caption}|${number}`) return;
        element.dataset.text = `${caption}|${number}`;
        element.textContent = caption;
        if (number) {
            const shown = document.createElement('span');
            shown.textContent = number;
            element.append(shown);
        }
    }

    function describe(element, node, tag, role) {
        setAttribute(element, 'role', role);
        setAttribute(element, 'tabindex', node.focusable ? -1 : null);
        setAttribute(element, 'aria-disabled', node.disabled ? 'true' : null);
        setAttribute(element, 'aria-description', node.description);
        if (tag === 'p') {
            setText(element, node);
        } else if (role === 'status') {
            if (element.textContent !== node.name) element.textContent = node.name;
        } else if (role !== 'tabpanel') {
            setAttribute(element, 'aria-label', node.name);
        }
        if (tag === 'input') {
            element.type = 'text';
            element.readOnly = node.disabled;
            if (element.value !== node.value) element.value = node.value;
        }
        if (role === 'slider' || role === 'spinbutton') {
            setAttribute(element, 'aria-valuenow', node.now);
            setAttribute(element, 'aria-valuemin', node.min);
            setAttribute(element, 'aria-valuemax', node.max);
            setAttribute(element, 'aria-valuetext', node.value);
        }
        if (role === 'checkbox') setAttribute(element, 'aria-checked', node.checked ? 'true' : 'false');
        if (role === 'tab') setAttribute(element, 'aria-selected', node.selected ? 'true' : 'false');
        if (role === 'alertdialog') setAttribute(element, 'aria-modal', 'true');
    }

    function elementFor(node, parentRole) {
        const [tag, role] = kindOf(node, parentRole);
        let element = elements.get(node.id);
        if (!element || element.tagName.toLowerCase() !== tag || element.getAttribute('role') !== role) {
            element?.remove();
            element = document.createElement(tag);
            element.id = idPrefix + node.id;
            element.dataset.object = node.id;
            elements.set(node.id, element);
        }
        describe(element, node, tag, role);
        return element;
    }

    // Builds the elements anew from the objects, keeping those that stay
    // where they are (moving an element would take the focus from it).
    function rebuild(nodes) {
        const roles = new Map(nodes.map((node) => [node.id, node.role]));
        const last = new Map(); // parent element → its last child placed
        const kept = new Set();
        let landmark = null;
        for (const node of nodes) {
            const element = elementFor(node, roles.get(node.parent));
            kept.add(node.id);
            // A box belongs to the window it is open over.
            const parent = node.parent ? elements.get(node.parent) : (landmark ?? root);
            landmark ??= element;
            const previous = last.get(parent);
            const place = previous ? previous.nextElementSibling : parent.firstElementChild;
            if (place !== element) parent.insertBefore(element, place);
            last.set(parent, element);
        }
        for (const [id, element] of elements) {
            if (!kept.has(id)) {
                element.remove();
                elements.delete(id);
            }
        }
        // The alert's text is its description.
        for (const dialog of document.querySelectorAll('[role="alertdialog"]')) {
            const text = dialog.querySelector('p');
            setAttribute(dialog, 'aria-describedby', text?.id);
        }
        if (landmark && live.parentElement !== landmark) landmark.append(live);
    }

    // The page's focus on the element of the window's focused control, where
    // the page's focus is the window's: on the canvas or in the mirror, or
    // lost with an element that went (a closed box, a page sent behind). Not
    // where something else of the page has it (the field through which Qt
    // hears a phone's on-screen keyboard).
    function followFocus(id) {
        const element = elements.get(id);
        const active = document.activeElement;
        const ours = !active || active === document.body || active === canvas || canvas.contains(active);
        if (!element || element === active || !ours)
            return;
        following = true;
        element.focus({ preventScroll: true });
        following = false;
    }

    // Said once, politely: emptied first, so the same message twice is said
    // twice; a newer message replaces one not yet said.
    let saying = 0;
    function say(message) {
        live.textContent = '';
        clearTimeout(saying);
        saying = setTimeout(() => { live.textContent = message; }, 100);
    }

    function update(json) {
        const { nodes, focus, announce } = JSON.parse(json);
        rebuild(nodes);
        focusId = focus;
        followFocus(focusId);
        if (announce) say(announce);
    }

    // What a reader does to an element, handed to its control.
    function listen() {
        const objectOf = (event) => event.target.closest?.('[data-object]')?.dataset.object;
        root.addEventListener('click', (event) => {
            const id = objectOf(event);
            if (id) act(id, 'press', '');
        });
        // A control that cannot take the focus now (the window under the
        // error box) leaves it where the window has it.
        root.addEventListener('focusin', (event) => {
            const id = objectOf(event);
            if (id && !following && !act(id, 'focus', '')) followFocus(focusId);
        });
        // Keys reach the window on their way through the canvas, and never
        // change the field's element: the window takes them. What changes
        // it is a reader setting its value whole (a voice command, a
        // reader's own edit box): that text is typed into the field, which
        // sends its own text back.
        root.addEventListener('input', (event) => {
            const id = objectOf(event);
            if (id) act(id, 'type', event.target.value);
        });
        // A reader's click is the element's alone, never a click on the window.
        for (const type of ['pointerdown', 'pointerup', 'pointermove', 'mousedown', 'mouseup', 'click', 'contextmenu'])
            root.addEventListener(type, (event) => event.stopPropagation());
    }

    function connect(action) {
        act = action;
        canvas = document.getElementById('screen');
        root = document.createElement('div');
        root.id = `${idPrefix}mirror`;
        canvas.append(root);
        live = document.createElement('div');
        live.id = `${idPrefix}announcements`;
        live.setAttribute('aria-live', 'polite');
        listen();
        // A click on the window gives the canvas the page's focus; it goes on
        // to the focused control's element.
        canvas.addEventListener('focus', () => followFocus(focusId));
    }

    return { connect, update };
})();
