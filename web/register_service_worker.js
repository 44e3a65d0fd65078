// After the first visit the page works with no network: service_worker.js
// keeps its files, and serves them from then on.
//
// A new build is fetched by the browser's own check of the worker on a visit
// with a network. The page open then is still of the build before, served
// from its cache: once the new build has taken over, its worker says so, and
// the page is replaced at once by a reload, but only if nothing has been
// done on it yet, so that a result shown or a file dialog open is never
// lost; otherwise the next visit brings the new build.

// Anything that starts a check, or may be about to.
const firstUseEvents = ['pointerdown', 'keydown', 'dragenter', 'drop', 'change'];

function registerServiceWorker() {
    let used = false;
    for (const type of firstUseEvents)
        window.addEventListener(type, () => { used = true; }, { capture: true, once: true });
    // The worker's messages wait until they are started here, so that one
    // sent while the page was still loading is not missed.
    navigator.serviceWorker.addEventListener('message', (event) => {
        if (event.data?.newBuild && !used)
            window.location.reload();
    });
    navigator.serviceWorker.startMessages();
    // Without the worker the page still works, only not offline.
    navigator.serviceWorker.register('service_worker.js').catch((error) => console.error(error));
}

// Browsers keep service workers from pages that are not served securely (a
// page opened as a file, or served by http:// from another computer).
if ('serviceWorker' in navigator && window.isSecureContext)
    registerServiceWorker();
