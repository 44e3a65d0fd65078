// The page as an app, in Debian's Chromium: the browser's own manifest check
// finds no error in its manifest and no reason that keeps it from being
// installed, and the manifest's icons are the program's picture.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { site } from './support/paths.mjs';
import { serveFolder } from './support/static-server.mjs';

let server;
let chromium;
let page;
let session;

before(async () => {
    server = await serveFolder(site);
    chromium = await launchChromium();
    page = await chromium.browser.newPage();
    await page.goto(server.url, { waitUntil: 'load' });
    session = await page.createCDPSession();
});

after(async () => {
    await chromium?.close();
    await server?.close();
});

test('Chromium reads the manifest without errors, and finds nothing that keeps the page from being installed', async () => {
    const manifest = await session.send('Page.getAppManifest');
    assert.equal(manifest.url, new URL('quorvel.webmanifest', server.url).href);
    assert.deepEqual(manifest.errors, []);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
});

test('the manifest names the app in German, and starts it as a window of its own at the page', async () => {
    const { data, manifest } = await session.send('Page.getAppManifest');
    const written = JSON.parse(data);
    assert.equal(written.name, 'Quorvel');
    assert.ok(written.short_name.length > 0 && written.short_name.length <= 12, written.short_name);
    assert.equal(written.lang, 'de');
    assert.match(written.description, /Tippdateien/);
    // As Chromium resolved them.
    assert.equal(manifest.startUrl, server.url);
    assert.equal(manifest.scope, server.url);
    assert.equal(manifest.display, 'kStandalone');
    assert.deepEqual(manifest.icons.map(({ sizes, type }) => [sizes, type]), [['192x192', 'image/png'], ['512x512', 'image/png']]);
});

// The picture at a few points, in parts of its width: the tile's corner is
// clear, its edge the tile's blue, the top of the ball white, the tick green.
const picturePoints = [
    ['corner', 0.01, 0.01, [0, 0, 0, 0]],
    ['tile', 0.1, 0.5, [31, 92, 184, 255]],
    ['ball', 0.5, 0.25, [255, 255, 255, 255]],
    ['tick', 0.45, 0.66, [30, 154, 60, 255]],
];

for (const size of [192, 512]) {
    test(`the ${size}-pixel icon is the program's picture at that size`, async () => {
        const picture = await page.evaluate(async (file, points) => {
            const image = new Image();
            image.src = file;
            await image.decode();
            const canvas = document.createElement('canvas');
            canvas.width = image.naturalWidth;
            canvas.height = image.naturalHeight;
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            const pixel = (x, y) => Array.from(context.getImageData(Math.floor(x * canvas.width), Math.floor(y * canvas.height), 1, 1).data);
            return {
                width: image.naturalWidth,
                height: image.naturalHeight,
                points: points.map(([name, x, y]) => [name, pixel(x, y)]),
            };
        }, `quorvel-${size}.png`, picturePoints);
        assert.deepEqual([picture.width, picture.height], [size, size]);
        assert.deepEqual(picture.points, picturePoints.map(([name, , , colour]) => [name, colour]));
    });
}

test('the theme colour is the blue of the icon\'s tile, in the manifest and in the page', async () => {
    const { manifest } = await session.send('Page.getAppManifest');
    assert.equal(manifest.themeColor, 'rgba(31,92,184,1)');
    assert.equal(await page.$eval('meta[name="theme-color"]', (meta) => meta.content), '#1f5cb8');
});
