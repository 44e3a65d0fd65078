// A picture of the page after checking a file, for the README:
//
//     node tests/web/take-screenshot.mjs TIP-FILE PICTURE.png [HEIGHT]
//
// HEIGHT, in pixels, is the window's (default 520): a file with several
// errors needs more to show more than the first.
//
// Uses the folder of the web build (QUORVEL_WEB_BUILD, default build-web),
// served on 127.0.0.1, in Debian's Chromium; with its German translations
// (Debian package chromium-l10n) the file chooser speaks German too.
import path from 'node:path';

import { launchChromium } from './support/chromium.mjs';
import { site } from './support/paths.mjs';
import { serveFolder } from './support/static-server.mjs';

const [tipFile, picture, height = '520'] = process.argv.slice(2);
if (!tipFile || !picture || !/^[1-9][0-9]*$/.test(height)) {
    console.error('usage: node tests/web/take-screenshot.mjs TIP-FILE PICTURE.png [HEIGHT]');
    process.exit(2);
}

const server = await serveFolder(site);
const chromium = await launchChromium();
try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 860, height: Number(height) });
    await page.goto(server.url, { waitUntil: 'networkidle0' });
    await (await page.$('#file')).uploadFile(path.resolve(tipFile));
    await page.waitForFunction((title) => document.title === title &&
        document.getElementById('result').getAttribute('aria-busy') === 'false', {}, `Quorvel - ${path.basename(tipFile)}`);
    await page.screenshot({ path: picture });
    console.log(picture);
} finally {
    await chromium.close();
    await server.close();
}
