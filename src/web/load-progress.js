// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the visitor how much of the program has arrived while it downloads,
// and, when the download fails or breaks off, lets the page say so and try
// again. The bar is in index.html from the start, so that it shows before
// any script has arrived; this script moves it.
'use strict';

// The program's files, each with its size as it is, which the build writes
// into the bar ("NAME:BYTES ..."). A server that sends a file compressed
// gives the compressed size as its Content-Length, while a fetch's body
// yields the bytes as they are: only the recorded size counts the same
// bytes as the body.
function programFileSizes() {
    const entries = document.getElementById('load-progress').dataset.programFiles.trim().split(/\s+/);
    return new Map(entries.map((entry) => {
        const [name, bytes] = entry.split(':');
        return [name, Number(bytes)];
    }));
}

const percentOf = new Intl.NumberFormat('uk', { style: 'percent' });

// The bar, its text and what a screen reader hears, moved to FRACTION (0 to
// 1). Only whole percents change them, so that a screen reader is not kept
// busy with every piece that arrives.
function showShareArrived(fraction) {
    const bar = document.getElementById('load-progress');
    const percent = Math.min(100, Math.floor(100 * fraction));
    if (bar.getAttribute('aria-valuenow') === String(percent))
        return;
    const text = percentOf.format(percent / 100);
    bar.setAttribute('aria-valuenow', percent);
    bar.setAttribute('aria-valuetext', `Завантажено ${text}`);
    bar.querySelector('.load-fill').style.width = `${percent}%`;
    bar.querySelector('.load-percent').textContent = text;
}

// What went wrong with the latest attempt to download the program, in the
// visitor's words, or null while nothing did; and that attempt's files'
// readings, which settle once each file has arrived whole or failed.
let downloadTrouble = null;
let downloadReadings = [];

// What the page says when the program's files could not all be had.
const troubleTexts = {
    cut: 'Завантаження програми перервалося. Перевірте з’єднання з інтернетом.',
    refused: (status) => `Не вдалося завантажити програму: сервер відповів помилкою ${status}.`,
    unreachable: 'Не вдалося завантажити програму: немає зв’язку з сервером. Перевірте з’єднання з інтернетом.',
};

// From now on each fetch of a program file (Qt's loader fetches them with
// the page's fetch) moves the bar as its body arrives. The body is read from
// a copy of the response, so that the loader's own still compiles the .wasm
// as it streams in, and the browser keeps the compiled code for its URL. The
// first file of an attempt to fail stops the others; an attempt after a
// failure asks the server afresh, past the browser's cache, so that nothing
// of the broken download is used again.
function countProgramDownload() {
    const sizes = programFileSizes();
    const total = [...sizes.values()].reduce((sum, bytes) => sum + bytes, 0);
    const pageFetch = window.fetch.bind(window);
    let arrived = 0;
    let attempt = null;
    let failedBefore = false;

    const fail = (trouble) => {
        if (!downloadTrouble) {
            downloadTrouble = trouble;
            failedBefore = true;
            attempt.abort();
        }
    };
    // Reads BODY to its end, counting its bytes; a body that ends short of
    // the file's size broke off, even if the connection closed cleanly.
    const countArrivingBytes = async (body, expected) => {
        const reader = body.getReader();
        let read = 0;
        try {
            for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
                read += piece.value.byteLength;
                arrived += piece.value.byteLength;
                showShareArrived(arrived / total);
            }
        } catch {
            fail(troubleTexts.cut);
            return;
        }
        if (read < expected)
            fail(troubleTexts.cut);
    };

    window.fetch = (resource, options) => {
        const name = new URL(resource instanceof Request ? resource.url : resource, document.baseURI)
            .pathname.split('/').pop();
        if (!sizes.has(name))
            return pageFetch(resource, options);
        if (!attempt || downloadTrouble) {
            attempt = new AbortController();
            downloadTrouble = null;
            downloadReadings = [];
            arrived = 0;
            showShareArrived(0);
        }
        const fetched = pageFetch(resource, {
            ...options, signal: attempt.signal, cache: failedBefore ? 'reload' : 'default',
        }).then((response) => {
            if (!response.ok)
                fail(troubleTexts.refused(response.status));
            else
                downloadReadings.push(countArrivingBytes(response.clone().body, sizes.get(name)));
            return response;
        }, (error) => {
            fail(troubleTexts.unreachable);
            throw error;
        });
        downloadReadings.push(fetched.catch(() => {}));
        return fetched;
    };
}

// Why the latest download failed, once its files have all settled, or null
// if they all arrived whole.
// (A file's reading joins the list once its answer has come.)
async function downloadFailure() {
    let awaited;
    do {
        awaited = downloadReadings.length;
        await Promise.all(downloadReadings);
    } while (awaited < downloadReadings.length);
    return downloadTrouble;
}

// The bar gives way to the button "Спробувати ще раз", which brings the bar
// back at nothing and calls RETRY.
function offerRetry(retry) {
    const bar = document.getElementById('load-progress');
    const button = document.getElementById('load-retry');
    bar.hidden = true;
    button.hidden = false;
    button.onclick = () => {
        button.hidden = true;
        showShareArrived(0);
        bar.hidden = false;
        retry();
    };
    button.focus();
}

// The window, or a message of its own, takes the bar's place.
function hideLoadProgress() {
    document.getElementById('load-progress').hidden = true;
    document.getElementById('load-retry').hidden = true;
}
