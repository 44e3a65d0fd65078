// The served page after its first visit, in Debian's Chromium: its service
// worker keeps the build's files in a cache named after the build; with the
// server stopped the page loads from there, checks a file with several
// errors and shows each, and no request leaves the page or the worker; a
// new build, served after a reload with the server up, replaces the old
// page and deletes the old cache.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { nativeResult } from './support/native.mjs';
import { chooseAndRead, expectedFromNative } from './support/page-check.mjs';
import { repository, site } from './support/paths.mjs';
import { rebuildWorker, workerBuild } from './support/service-worker-build.mjs';
import { serveFolder } from './support/static-server.mjs';
import { tempFolder } from './support/temp-folder.mjs';

let temp;
let siteCopy;
let server;
let chromium;
let page;
const pageErrors = [];

// Served from a copy, which the last test changes into the next build.
before(async () => {
    temp = await tempFolder('offline');
    siteCopy = path.join(temp.folder, 'site');
    await fs.cp(site, siteCopy, { recursive: true });
    server = await serveFolder(siteCopy);
    chromium = await launchChromium();
    page = await chromium.browser.newPage();
    page.on('pageerror', (error) => pageErrors.push(error.message));
    await page.goto(server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
});

after(async () => {
    await chromium?.close();
    await server?.close();
    await temp?.remove();
});

const cacheNames = () => page.evaluate(() => caches.keys());

async function keptFiles(cacheName) {
    return page.evaluate(async (name) => {
        const cache = await caches.open(name);
        return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
    }, cacheName);
}

// An example with several errors under a name of its own, and every error
// that the native checker finds in it.
async function faultyFile(name) {
    const file = await temp.write(name, await fs.readFile(path.join(repository, 'examples', 'fehler-mehrere-scheine.lvx')));
    return { file, native: await nativeResult(path.basename(file), { cwd: temp.folder, args: ['--max-errors=0'] }) };
}

// Every request of the page and of its worker from now on.
async function watchRequests() {
    const seen = { answered: [], failed: [], byWorker: [] };
    page.on('requestfinished', (request) => seen.answered.push([request.url(), request.response()?.fromServiceWorker()]));
    page.on('requestfailed', (request) => seen.failed.push(request.url()));
    const worker = await chromium.browser.waitForTarget((target) => target.type() === 'service_worker' &&
        target.url().startsWith(server.url));
    const session = await worker.createCDPSession();
    await session.send('Network.enable');
    session.on('Network.requestWillBeSent', (event) => seen.byWorker.push(event.request.url));
    return seen;
}

test('the first visit keeps the build\'s files in one cache named after its version', async () => {
    const { cacheName, files } = await workerBuild(siteCopy);
    assert.match(cacheName, /^quorvel-\d+\.\d+-[0-9a-f]{16}$/);
    assert.deepEqual(await cacheNames(), [cacheName]);
    assert.deepEqual(await keptFiles(cacheName), files.map((file) => `/${file.replace(/^\.\//, '')}`).sort());
    // Everything the page asked the server for is kept, the worker aside.
    const asked = new Set(server.requests.map((url) => new URL(url, server.url).pathname));
    asked.delete('/service_worker.js');
    const kept = new Set(await keptFiles(cacheName));
    assert.deepEqual([...asked].filter((name) => !kept.has(name)), []);
});

test('with the server stopped the page loads, checks a faulty file and shows every error, and no request leaves it', async () => {
    await server.close();
    const seen = await watchRequests();
    await page.reload();
    const { file, native } = await faultyFile('ohne-netz.lvx');
    assert.equal(native.errors.length, 3);
    assert.deepEqual(await chooseAndRead(page, file), expectedFromNative(native));
    // The page asked for its files, and the worker answered from its cache.
    assert.ok(seen.answered.length >= 5, `${seen.answered.length} requests answered`);
    assert.deepEqual(seen.answered.filter(([, byWorker]) => !byWorker), []);
    assert.deepEqual(seen.failed, []);
    assert.deepEqual(seen.byWorker, []);
    assert.deepEqual(pageErrors, []);
});

// The next build: the same files with a mark of their own in the page, and
// the worker written anew for them by the build's own step.
async function makeNextBuild(mark) {
    const index = path.join(siteCopy, 'index.html');
    const html = (await fs.readFile(index, 'utf8')).replace(/\n<meta name="build-under-test" content="[^"]*">/, '');
    await fs.writeFile(index, html.replace('<meta charset="utf-8">', `<meta charset="utf-8">\n<meta name="build-under-test" content="${mark}">`));
    return rebuildWorker(siteCopy);
}

const buildMark = () => page.evaluate(() => document.querySelector('meta[name="build-under-test"]')?.content ?? null);

const onlyCache = (cacheName) => page.waitForFunction(async (name) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === name;
}, {}, cacheName);

test('a new build served after a reload with the server up replaces the untouched old page, and the old cache is deleted', async () => {
    const old = await workerBuild(siteCopy);
    const next = await makeNextBuild('next');
    assert.notEqual(next.version, old.version);

    server = await serveFolder(siteCopy, { port: server.port });
    await page.reload();
    // The old page comes from the old cache; once the new build has taken
    // over, the untouched page is replaced.
    await page.waitForFunction(() => document.querySelector('meta[name="build-under-test"]') !== null);
    assert.equal(await buildMark(), 'next');
    await onlyCache(next.cacheName);
    const { file, native } = await faultyFile('neue-version.lvx');
    assert.deepEqual(await chooseAndRead(page, file), expectedFromNative(native));
    assert.deepEqual(pageErrors, []);
});

test('a page that shows a result stays when a new build takes over, and the next visit brings the new build', async () => {
    const { file } = await faultyFile('ergebnis-bleibt.lvx');
    const shown = await chooseAndRead(page, file);
    const next = await makeNextBuild('after-next');
    // What the page does on the new build's word: its own listener runs
    // first, and a reload would fire beforeunload at once.
    await page.evaluate(() => {
        window.newBuildAnswer = new Promise((resolve) => {
            let leaving = false;
            window.addEventListener('beforeunload', () => { leaving = true; });
            navigator.serviceWorker.addEventListener('message', (event) => {
                if (event.data?.newBuild)
                    resolve({ newBuild: event.data.newBuild, leaving });
            });
        });
    });
    // The browser's own check of the worker, as another page's visit would make it.
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    assert.deepEqual(await page.evaluate(() => window.newBuildAnswer), { newBuild: next.version, leaving: false });
    await onlyCache(next.cacheName);
    assert.equal(await buildMark(), 'next');
    assert.deepEqual(await page.evaluate(() => [document.title, document.getElementById('message').textContent,
        document.getElementById('errors').children.length]), ['Quorvel - ergebnis-bleibt.lvx', shown.summary, shown.messages.length]);
    await page.reload();
    assert.equal(await buildMark(), 'after-next');
    assert.deepEqual(pageErrors, []);
});
