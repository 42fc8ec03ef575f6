// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program in the page, in a browser that support-check.js found
// able to run it: sizes the stage to the viewport and hands the canvas to
// Qt's loader.
'use strict';

// The program's window, in CSS pixels: the canvas is exactly this size, so
// Qt's screen is the window and the window sits at its top-left corner.
const windowSize = { width: 726, height: 529 };

// The whole window stays visible: a viewport smaller than the window shrinks
// the stage to fit, a larger one leaves it at its size, centred. Whole pixels
// for the position, so that the unscaled canvas lands on the device's grid.
// A notice shown above the window (offline-copy.js) keeps its strip.
function fitStage(stage) {
    const viewport = document.documentElement;
    const above = document.getElementById('update-notice');
    const top = above && !above.hidden ? above.offsetHeight : 0;
    const height = viewport.clientHeight - top;
    const scale = Math.min(1, viewport.clientWidth / windowSize.width, height / windowSize.height);
    stage.style.left = Math.floor((viewport.clientWidth - windowSize.width * scale) / 2) + 'px';
    stage.style.top = top + Math.floor((height - windowSize.height * scale) / 2) + 'px';
    stage.style.transform = scale < 1 ? `scale(${scale})` : '';
}

// Qt takes its screen's size from the canvas's bounding rectangle, which
// includes the stage's scale; a scaled screen would cut the window off. It
// is told the canvas's own size instead. (Its pointer events use offsetX and
// offsetY, which the browser already maps through the scale.)
function keepScreenUnscaled(canvas) {
    const onScreen = canvas.getBoundingClientRect.bind(canvas);
    canvas.getBoundingClientRect = () => {
        const rect = onScreen();
        return new DOMRect(rect.x, rect.y, canvas.offsetWidth, canvas.offsetHeight);
    };
}

// Qt places touches by their distance from the canvas's corner in screen
// pixels, which misses under a scale. A touch is passed on as the mouse it
// stands for, whose position the browser maps through the scale.
function touchesAsMouse(stage, canvas) {
    const pointerTypes = { touchstart: 'pointerdown', touchmove: 'pointermove',
                           touchend: 'pointerup', touchcancel: 'pointerup' };
    for (const [touchType, pointerType] of Object.entries(pointerTypes)) {
        stage.addEventListener(touchType, (event) => {
            event.stopPropagation();
            event.preventDefault();
            const touch = event.changedTouches[0];
            const pressed = pointerType !== 'pointerup';
            canvas.dispatchEvent(new PointerEvent(pointerType, {
                bubbles: true, cancelable: true, pointerId: 1, pointerType: 'mouse', isPrimary: true,
                clientX: touch.clientX, clientY: touch.clientY,
                button: pointerType === 'pointermove' ? -1 : 0, buttons: pressed ? 1 : 0,
            }));
        }, { capture: true, passive: false });
    }
}

// A phone's on-screen keyboard types into a hidden text field of Qt's, which
// hands Qt only the last character of each change: a keyboard that inserts
// more at once (a word, a suggestion, a paste) would lose the rest. Such an
// insertion is passed on one character at a time. (A word still being
// composed is left to Qt, which takes each composing step's last character.)
function typeOneCharacterAtATime() {
    const insertions = ['insertText', 'insertFromPaste'];
    document.addEventListener('input', (event) => {
        const field = event.target;
        if (!(field instanceof HTMLInputElement) || !insertions.includes(event.inputType) || event.isComposing
            || field.value.length < 2)
            return;
        event.stopPropagation();
        for (const character of Array.from(field.value)) {
            field.value = character;
            field.dispatchEvent(new InputEvent('input', { data: character, inputType: 'insertText' }));
        }
        field.value = '';
    }, { capture: true });
}

// Qt opens its hidden text field for an on-screen keyboard only where it
// sees a phone: Android, read from the user agent. A Chromebook or another
// Linux device used by touch alone (a coarse pointer, no mouse) brings up
// such a keyboard too, and without the field what it types never reaches
// the window; Qt is told that it runs on Android there.
function keyboardFieldOnTouchLinux() {
    const touchOnly = navigator.maxTouchPoints > 0 && matchMedia('(pointer: coarse)').matches;
    if (!touchOnly || !navigator.platform.includes('Linux') || navigator.userAgent.includes('Android'))
        return;
    const agent = `${navigator.userAgent} Android`;
    Object.defineProperty(navigator, 'userAgent', { get: () => agent });
}

// PROGRAM: the name of the program's pair of files, zumbelat.<mark>, which
// index.html hands over as the site's gathering wrote it.
function startProgram(program) {
    const messages = document.getElementById('messages');
    const notice = document.getElementById('notice');
    const stage = document.getElementById('stage');
    const canvas = document.getElementById('screen');
    const say = (text) => {
        stage.hidden = true;
        messages.hidden = false;
        notice.textContent = text;
    };

    keepSiteOffline();
    keepScreenUnscaled(canvas);
    touchesAsMouse(stage, canvas);
    keyboardFieldOnTouchLinux();
    typeOneCharacterAtATime();
    window.addEventListener('resize', () => fitStage(stage));

    // A download that failed says why and offers to try again, in place.
    countProgramDownload();
    // Qt's loader can lose its report of a file that did not come: when the
    // other file answers at about the same moment, it reports loading again,
    // after the error or instead of it. The error is what the page goes on
    // saying; the loader hands it to the module's onAbort too, which it
    // leaves to the page (once the program runs, an abort is its end).
    let failed = false;
    const fail = (text) => {
        if (failed)
            return;
        failed = true;
        downloadFailure().then((failure) => {
            if (failure) {
                say(failure);
                offerRetry(() => {
                    failed = false;
                    loader.loadEmscriptenModule(program);
                });
            } else {
                hideLoadProgress();
                say(`Програма не запустилася: ${text}`);
            }
        });
    };
    const end = () => {
        hideLoadProgress();
        say('Програма завершила роботу.');
    };
    const loader = QtLoader({
        canvasElements: [canvas],
        showLoader: () => failed || say('Завантаження програми…'),
        showError: fail,
        showExit: end,
        showCanvas: () => {
            messages.hidden = true;
            stage.hidden = false;
            fitStage(stage);
            canvas.focus();
        },
    });
    self.moduleConfig.onAbort = (error) => (stage.hidden ? fail(error) : end());
    loader.loadEmscriptenModule(program);
}
