// quorvel-offline.html, the page as one file, opened from disk in Debian's
// Chromium: alone in a folder, it checks chosen files as the native checker
// does, saves the corrected copy as quorvel --fix writes it, loads nothing
// beside itself, and breaks none of its own rules.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { catchDownloads } from './support/downloads.mjs';
import { nativeFix, nativeResult } from './support/native.mjs';
import { chooseAndRead, expectedFromNative } from './support/page-check.mjs';
import { repository, site } from './support/paths.mjs';
import { tempFolder } from './support/temp-folder.mjs';

// Examples of each kind of answer: errors with their places and excerpts,
// one found before the document, and a correct file.
const cases = [
    ['fehler-mehrere-scheine.lvx', 'three faulty tickets: every error, each with its excerpt'],
    ['fehler-zahl-zu-gross.lvx', 'a number too large, shown with its excerpt'],
    ['fehler-kodierung.lvx', 'a file that is not UTF-8, refused without a place'],
    ['lotto.lvx', 'a correct file'],
];

let temp;
let chromium;
let page;
let pageUrl;
const requests = [];
const pageErrors = [];

before(async () => {
    temp = await tempFolder('single-file');
    // Alone in its folder, as a customer keeps it.
    const saved = await temp.write('quorvel-offline.html', await fs.readFile(path.join(site, 'quorvel-offline.html')));
    pageUrl = pathToFileURL(saved).href;
    chromium = await launchChromium();
    page = await chromium.browser.newPage();
    page.on('request', (request) => requests.push(request.url()));
    page.on('pageerror', (error) => pageErrors.push(error.message));
    // Every breach of the page's Content Security Policy, counted.
    await page.evaluateOnNewDocument(() => {
        window.policyViolations = [];
        document.addEventListener('securitypolicyviolation', (event) => window.policyViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
    });
    await page.goto(pageUrl, { waitUntil: 'load' });
});

after(async () => {
    await chromium?.close();
    await temp?.remove();
});

describe('checked from a file: URL', () => {
    for (const [name, what] of cases) {
        test(`${name}: ${what}`, async () => {
            const file = path.join(repository, 'examples', name);
            const native = await nativeResult(name, { cwd: path.dirname(file), args: ['--max-errors=0'] });
            assert.deepEqual(await chooseAndRead(page, file), expectedFromNative(native));
        });
    }
});

describe('the corrected copy', () => {
    test('a repairable file is offered its copy, saved as quorvel --fix writes it', async () => {
        const downloads = await catchDownloads(chromium.browser, await fs.mkdtemp(path.join(temp.folder, 'downloads-')));
        const name = 'fehler-mehrere-scheine.lvx';
        await fs.copyFile(path.join(repository, 'examples', name), path.join(temp.folder, name));
        const native = await nativeFix(name, { cwd: temp.folder });
        await chooseAndRead(page, path.join(temp.folder, name));
        assert.equal(await page.$eval('#repairs', (section) => section.hidden), false);
        const saved = downloads.next();
        await page.click('#save-corrected');
        const download = await saved;
        assert.equal(download.name, 'fehler-mehrere-scheine.korrigiert.lvx');
        assert.deepEqual(download.bytes, native.copy);
    });
});

describe('one file, and nothing else', () => {
    test('the page asked for nothing but itself', () => {
        assert.ok(requests.length > 0);
        assert.deepEqual(requests.filter((url) => url !== pageUrl && !url.startsWith('data:')), []);
    });

    test('no script, style or picture broke the page\'s Content Security Policy, and nothing failed', async () => {
        assert.deepEqual(await page.evaluate(() => window.policyViolations), []);
        assert.deepEqual(pageErrors, []);
    });

    test('the policy allows no inline code but the page\'s own, by its hash', async () => {
        const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
        assert.match(policy, /default-src 'none'/);
        assert.match(policy, /script-src 'sha256-[A-Za-z0-9+/=]+' 'wasm-unsafe-eval';/);
        assert.doesNotMatch(policy, /unsafe-inline|'self'|\*/);
    });

    test('it is under 300 KB', async () => {
        const { size } = await fs.stat(path.join(site, 'quorvel-offline.html'));
        assert.ok(size < 300 * 1000, `${size} bytes`);
    });
});
