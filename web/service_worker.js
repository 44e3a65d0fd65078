// The page's files for visits without a network, all of one build: kept in a
// cache named after the build, and served from it first, so that a page
// served offline never mixes the files of two builds and sends no request.
//
// The build fills in its version (its number and a digest of the files
// below, so that every change of a file is a new build) and the files. A
// new build is a new worker: the browser fetches it on a visit with a
// network, it keeps the new files in a cache of its own, takes over, deletes
// the caches of the builds before it, and tells the pages open that they are
// of an older build (register_service_worker.js).
const version = '@QUORVEL_BUILD_VERSION@';
const siteFiles = @QUORVEL_SITE_FILES@;

const cachePrefix = 'quorvel-';
const cacheName = `${cachePrefix}${version}`;

// A response that came through a redirect cannot answer a page's navigation:
// it is kept as a plain response of the same content.
async function withoutRedirect(response) {
    if (!response.redirected)
        return response;
    return new Response(await response.blob(), { status: response.status, statusText: response.statusText, headers: response.headers });
}

// Every file from the server, not from the browser's HTTP cache, which may
// still hold a file of the build before. One missing file fails the whole
// install: the worker before stays, with its build complete.
async function keepSiteFiles() {
    const cache = await caches.open(cacheName);
    await Promise.all(siteFiles.map(async (file) => {
        const response = await fetch(new Request(file, { cache: 'reload' }));
        if (!response.ok)
            throw new Error(`${file}: ${response.status} ${response.statusText}`);
        await cache.put(file, await withoutRedirect(response));
    }));
}

// Whether there were any: on the first visit there are none.
async function deleteOtherBuilds() {
    const others = (await caches.keys()).filter((name) => name.startsWith(cachePrefix) && name !== cacheName);
    for (const name of others)
        await caches.delete(name);
    return others.length > 0;
}

async function takeOver() {
    const replacedBuild = await deleteOtherBuilds();
    await self.clients.claim();
    // A page open before this worker took over came from the build before:
    // on the first visit there was none, and the page is of this build.
    if (replacedBuild) {
        for (const client of await self.clients.matchAll({ type: 'window' }))
            client.postMessage({ newBuild: version });
    }
}

self.addEventListener('install', (event) => {
    // The page never holds anything of the worker's: the new build may take
    // over at once.
    event.waitUntil(keepSiteFiles().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(takeOver());
});

// The kept file, or else the network. A navigation with a query (a link
// with tracking parameters, say) is the same page.
async function answer(request) {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    return kept ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(answer(request));
});
