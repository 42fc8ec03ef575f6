// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site in the browser for use offline (service-worker.js), asks
// the browser not to evict that copy when space runs short, and offers a new
// version once its worker has kept the whole of it. The program running in
// the page is never swapped out: the pupil restarts the page in the new
// version with "Оновити", or the next start runs it.
'use strict';

// Offline use is a bonus: where the browser refuses the worker (a page not
// served over HTTPS or from this machine) or the lasting storage, the
// program runs anyway.
function keepSiteOffline() {
    if (!('serviceWorker' in navigator))
        return;
    navigator.serviceWorker.register('service-worker.js').then((registration) => {
        if (navigator.storage && navigator.storage.persist)
            navigator.storage.persist().catch(() => {});
        offerNewVersion(registration);
        // Each start looks for a new version at once: the browser's own look
        // after a navigation may come late, or not during a lesson.
        if (registration.active)
            registration.update().catch(() => {});
    }, () => {});
}

// A new version is on offer when its worker waits behind the one that
// served this page: found waiting at the start (kept on an earlier visit) or
// once its install ends, whether that began before this script looked (the
// browser's own look for an update after the navigation) or after.
function offerNewVersion(registration) {
    const offer = () => {
        if (registration.waiting && navigator.serviceWorker.controller)
            showUpdateNotice(registration);
    };
    const watch = (worker) => worker && worker.addEventListener('statechange', () => {
        if (worker.state === 'installed')
            offer();
    });
    offer();
    watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
}

// The notice above the window; its button lets the waiting worker take over
// and starts the page again from its copies. (If the pupil took the new
// version in another tab meanwhile, it has taken over already.)
function showUpdateNotice(registration) {
    const notice = document.getElementById('update-notice');
    if (!notice.hidden)
        return;
    notice.hidden = false;
    window.dispatchEvent(new Event('resize')); // the window makes room for it
    notice.querySelector('button').addEventListener('click', () => {
        const waiting = registration.waiting;
        if (!waiting) {
            location.reload();
            return;
        }
        navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
        waiting.postMessage('activate');
    });
}
