// The page in Debian's Chromium against the native checker: every example,
// chosen through the file input and dropped on the window, and a table of
// faulty files, each shown as the native checker's --json describes it: the
// message, the hint, the line numbers beside their lines, the faulty piece
// red and underlined. Also: a correct file, a file over 4 MiB, files that are
// not UTF-8, keyboard use, and that after loading the page asks for nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { nativeResult } from './support/native.mjs';
import { repository, site } from './support/paths.mjs';
import { serveFolder } from './support/static-server.mjs';
import { tempFolder } from './support/temp-folder.mjs';
import { benchmarkFiles, filesIn } from './support/tip-files.mjs';

const declaration = '<?xml version="1.0" encoding="UTF-8"?>\n';
const lottoHeader = '<qarn>\n  <versionsNr>3.0</versionsNr>\n  <wsArt>17</wsArt>\n';
const lottoFile = (...tips) => declaration + lottoHeader + '  <schein>\n' +
    tips.map((tip) => `    <lottoTipp>${tip}</lottoTipp>\n`).join('') + '  </schein>\n</qarn>\n';
const bytes = (...parts) => Buffer.concat(parts.map((part) => (typeof part === 'string' ? Buffer.from(part, 'latin1') : Buffer.from(part))));
const utf8 = (text) => Buffer.from(text, 'utf8');

// Faulty files, each with what it shows about the page.
const faultyFiles = [
    ['bom-fehler-zeile-1.lvx', bytes([0xEF, 0xBB, 0xBF], '<qarx>\n</qarx>\n'),
        'a byte-order mark before an error on line 1: blanks stand in its place'],
    ['umlaut-vor-dem-fehler.lvx', utf8(declaration + '<!-- Tipps für Mai -->\n' + lottoHeader +
        '  <schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n</qarn>\n'),
        'multi-byte UTF-8 before the faulty piece: the excerpt is shown as UTF-8'],
    ['ueberlange-form.lvx', bytes(declaration, lottoHeader, '  <schein>\n    <lottoTipp>01,02,03,04,05,', [0xC0, 0x80], '</lottoTipp>\n  </schein>\n</qarn>\n'),
        'an over-long form passes the encoding check and shows as a replacement character'],
    ['fehler-am-dateiende.lvx', bytes(declaration, lottoHeader, '  <schein>\n    <lottoTipp>01,02,03,04,05,06</lottoTipp>\n'),
        'the file ends too early: the end-of-file marker is the faulty piece'],
    ['einzelnes-cr.lvx', bytes('<qarn>\r<versionsNr>3.0</versionsNr>\r\n<wsArt>99</wsArt>\r\n</qarn>\r\n'),
        'a lone CR before the error takes no line of its own, CR LF ends one'],
    ['cr-im-fehler.lvx', bytes(declaration, lottoHeader, '  <schein>\n    <lottoTipp>01,\r02\r03</lottoTipp>\n  </schein>\n</qarn>\n'),
        'a lone CR inside the faulty piece ends a line, as the excerpt counts it'],
    ['lange-zeile.lvx', bytes(declaration, `<!-- ${'Kommentar '.repeat(400)}-->\n`, lottoHeader.replace('3.0', '9.0'), '</qarn>\n'),
        'a line of 4000 characters scrolls, and the numbers stay beside their lines'],
    ['tag-ueber-fuenf-zeilen.lvx', bytes(declaration, '<qarn\n\n\n\n\n>\n'),
        'a faulty piece of more than three lines is cut with "..."'],
    ['zahl-zu-gross-crlf.lvx', bytes(lottoFile('01,02,03,04,05,06', '07,08,09,10,11,99').replaceAll('\n', '\r\n')),
        'CR LF line ends'],
    ['leer.lvx', bytes(''), 'an empty file: the encoding message, no excerpt'],
    ['utf-16.lvx', bytes([0xFF, 0xFE], Buffer.from(lottoFile('01,02,03,04,05,06'), 'utf16le')),
        'UTF-16 is not UTF-8: the encoding message'],
    ['kodierung-latin-1.lvx', bytes(declaration, '<!-- Tipps f', [0xFC], 'r Mai -->\n', lottoHeader, '</qarn>\n'),
        'a Latin-1 byte is not UTF-8: the encoding message'],
    ['tipps.txt', utf8(lottoFile('01,02,03,04,05,06')), 'a correct file with the wrong extension is refused by its name'],
    ['Tippschein.LVX', utf8(lottoFile('01,02,03,04,05,06')), 'the extension in upper case is refused by its name'],
];

let server;
let chromium;
let page;
let temp;
let uniqueNames = 0;
const requestsAfterLoad = [];

before(async () => {
    temp = await tempFolder('page');
    server = await serveFolder(site);
    chromium = await launchChromium();
    page = await chromium.browser.newPage();
    await page.setViewport({ width: 1000, height: 700 });
    page.on('pageerror', (error) => assert.fail(`error in the page: ${error.message}`));
    await page.goto(server.url, { waitUntil: 'networkidle0' });
    // From here on the page needs nothing from the network: it goes offline,
    // and every request it still makes is counted.
    page.on('request', (request) => requestsAfterLoad.push(request.url()));
    await page.setOfflineMode(true);
});

after(async () => {
    await chromium?.close();
    await server?.close();
    await temp?.remove();
});

// What the page shows, read as a user sees it.
function readPage() {
    const byId = (id) => document.getElementById(id);
    const style = (id) => getComputedStyle(byId(id));
    // The top of each line of a <pre>: of its first character, or of the
    // line end where the line is empty.
    const lineTops = (pre) => {
        const tops = [];
        const walker = document.createTreeWalker(pre, NodeFilter.SHOW_TEXT);
        let atLineStart = true;
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            for (let i = 0; i < node.data.length; ++i) {
                if (atLineStart) {
                    const range = document.createRange();
                    range.setStart(node, i);
                    range.setEnd(node, i + 1);
                    tops.push(range.getClientRects()[0]?.top ?? range.getBoundingClientRect().top);
                }
                atLineStart = node.data[i] === '\n';
            }
        }
        return tops;
    };
    const excerptShown = !byId('excerpt').hidden;
    return {
        title: document.title,
        message: byId('message').textContent,
        hint: byId('hint').hidden ? null : byId('hint').textContent,
        checkedFile: byId('checked-file').textContent,
        excerptShown,
        gutter: byId('gutter').textContent === '' ? [] : byId('gutter').textContent.split('\n').map(Number),
        before: byId('text-before').textContent,
        red: byId('error-text').textContent,
        after: byId('text-after').textContent,
        redColor: style('error-text').color,
        redUnderline: style('error-text').textDecorationLine,
        otherColors: [style('text-before').color, style('text-after').color],
        gutterTops: excerptShown ? lineTops(byId('gutter')) : [],
        codeTops: excerptShown ? lineTops(byId('code')) : [],
        codeWraps: style('code').whiteSpace,
    };
}

// The page's answer for a file, once the check of that very file is done.
async function answerFor(name) {
    await page.waitForFunction((title) => document.title === title &&
        document.getElementById('result').getAttribute('aria-busy') === 'false', {}, `Quorvel - ${name}`);
    return page.evaluate(readPage);
}

// Each check gets a file of a name of its own, so that waiting for the title
// can never be satisfied by the check before.
async function copyForCheck(name, content) {
    const folder = path.join(temp.folder, String(++uniqueNames));
    await fs.mkdir(folder);
    const file = path.join(folder, name);
    await fs.writeFile(file, content);
    return file;
}

async function chooseFile(file) {
    const input = await page.$('#file');
    await input.uploadFile(file);
    return answerFor(path.basename(file));
}

async function dropFile(file) {
    const content = (await fs.readFile(file)).toString('base64');
    const outcome = await page.evaluate(async (name, base64) => {
        const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const transfer = new DataTransfer();
        transfer.items.add(new File([data], name));
        const fire = (type) => document.body.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
        fire('dragenter');
        const overTaken = !fire('dragover');
        const dropTargetShown = !document.getElementById('drop-target').hidden;
        // The browser would open a file whose drop is not taken, in place of the page.
        const dropTaken = !fire('drop');
        return { overTaken, dropTargetShown, dropTaken, dropTargetAfter: !document.getElementById('drop-target').hidden };
    }, path.basename(file), content);
    assert.deepEqual(outcome, { overTaken: true, dropTargetShown: true, dropTaken: true, dropTargetAfter: false });
    return answerFor(path.basename(file));
}

// The page against the native checker's JSON for the same file.
async function assertShownAsNative(shown, file) {
    const native = await nativeResult(path.basename(file), { cwd: path.dirname(file) });
    assert.equal(shown.title, `Quorvel - ${path.basename(file)}`);
    assert.equal(shown.checkedFile, path.basename(file));
    assert.equal(shown.message, native.message);
    // Shown only when there is one.
    assert.equal(shown.hint, native.hint ? native.hint : null);
    assert.equal(shown.excerptShown, Boolean(native.excerpt));
    if (!native.excerpt)
        return native;
    const { startLine, endLine, textBefore, errorText, textAfter } = native.excerpt;
    assert.deepEqual(shown.gutter, Array.from({ length: Math.max(0, endLine - startLine) }, (_, k) => startLine + k));
    // The excerpt counts a lone CR as a line end only in the faulty piece.
    assert.equal(shown.red, errorText.replace(/\r\n?/g, '\n'));
    assert.equal(shown.before, textBefore);
    assert.equal(shown.after, textAfter);
    // Red and underlined: marked by more than colour; nothing else is red.
    assert.equal(shown.redColor, 'rgb(192, 0, 0)');
    assert.match(shown.redUnderline, /underline/);
    assert.ok(shown.otherColors.every((color) => color !== shown.redColor));
    // Each number beside its line, however long the lines.
    assert.equal(shown.codeWraps, 'pre');
    assert.ok(shown.codeTops.length >= shown.gutterTops.length);
    shown.gutterTops.forEach((top, k) => assert.ok(Math.abs(top - shown.codeTops[k]) < 1,
        `line number ${shown.gutter[k]} stands at ${top}, its line at ${shown.codeTops[k]}`));
    return native;
}

describe('the examples, each chosen and each dropped', async () => {
    for (const example of await filesIn('examples')) {
        const name = path.basename(example);
        test(`${name} through the file input`, async () => {
            const file = await copyForCheck(name, await fs.readFile(example));
            await assertShownAsNative(await chooseFile(file), file);
        });
        test(`${name} dropped on the window`, async () => {
            const file = await copyForCheck(name, await fs.readFile(example));
            await assertShownAsNative(await dropFile(file), file);
        });
    }
});

describe('faulty files', () => {
    for (const [name, content, reason] of faultyFiles) {
        test(`${name}: ${reason}`, async () => {
            const file = await copyForCheck(name, content);
            const native = await assertShownAsNative(await chooseFile(file), file);
            assert.equal(native.ok, false);
        });
    }
});

describe('dragging over the window', () => {
    // What the drop target shows after each event, for files and for text.
    async function dragSequence(kind, steps) {
        return page.evaluate((what, events) => {
            const transfer = new DataTransfer();
            if (what === 'file')
                transfer.items.add(new File(['x'], 'gezogen.lvx'));
            else
                transfer.setData('text/plain', 'nur Text');
            const shown = [];
            for (const [type, id] of events) {
                const target = document.getElementById(id) ?? document.body;
                const taken = !target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
                shown.push([type, id, taken, !document.getElementById('drop-target').hidden]);
            }
            return shown;
        }, kind, steps);
    }

    test('a file moved from element to element keeps the drop target; leaving the window hides it', async () => {
        const shown = await dragSequence('file', [
            ['dragenter', 'body'], ['dragenter', 'message'], ['dragleave', 'body'], ['dragover', 'message'], ['dragleave', 'message'],
        ]);
        assert.deepEqual(shown.map(([type, id, , visible]) => [type, id, visible]), [
            ['dragenter', 'body', true], ['dragenter', 'message', true], ['dragleave', 'body', true],
            ['dragover', 'message', true], ['dragleave', 'message', false],
        ]);
        assert.equal(shown[3][2], true, 'dragover of a file is taken, so that it may be dropped');
    });

    test('dragged text is left to the browser: no drop target, nothing taken', async () => {
        const shown = await dragSequence('text', [['dragenter', 'body'], ['dragover', 'body'], ['drop', 'body']]);
        assert.deepEqual(shown.map(([, , taken, visible]) => [taken, visible]), [[false, false], [false, false], [false, false]]);
    });
});

describe('correct files and the size limit', () => {
    let largest;
    before(async () => {
        const files = await benchmarkFiles(path.join(temp.folder, 'bench'));
        largest = await fs.readFile(files.find((file) => file.endsWith('4mib.lvx')));
        assert.equal(largest.length, 4 * 1024 * 1024);
    });

    test('a correct file: the success message alone, no hint, no excerpt', async () => {
        const file = await copyForCheck('lotto-korrekt.lvx', await fs.readFile(path.join(repository, 'examples', 'lotto.lvx')));
        const shown = await chooseFile(file);
        await assertShownAsNative(shown, file);
        assert.equal(shown.message, 'Datei korrekt. Tipps nun spielbar.');
    });

    test('a correct file of exactly 4 MiB passes', async () => {
        const file = await copyForCheck('genau-4-mib.lvx', largest);
        assert.equal((await chooseFile(file)).message, 'Datei korrekt. Tipps nun spielbar.');
    });

    test('one byte more is refused with the limit message', async () => {
        const file = await copyForCheck('4-mib-und-ein-byte.lvx', Buffer.concat([largest, Buffer.from('\n')]));
        const shown = await chooseFile(file);
        await assertShownAsNative(shown, file);
        assert.match(shown.message, /größer als 4MB/);
    });

    test('a file of 4 MiB with its error on the last line shows that line', async () => {
        const faulty = Buffer.from(largest.toString('latin1').replace(/<\/qarn>\n$/, '</qarm>\n'), 'latin1');
        const file = await copyForCheck('4-mib-fehler-am-ende.lvx', faulty);
        const shown = await chooseFile(file);
        await assertShownAsNative(shown, file);
        assert.equal(shown.red, '</qarm>');
    });
});

describe('every check starts afresh', () => {
    test('a correct file after a faulty one empties the excerpt, the hint and the title\'s name', async () => {
        const faulty = await copyForCheck('erst-falsch.lvx', await fs.readFile(path.join(repository, 'examples', 'fehler-zahl-zu-gross.lvx')));
        assert.equal((await chooseFile(faulty)).excerptShown, true);
        const correct = await copyForCheck('dann-richtig.lvx', await fs.readFile(path.join(repository, 'examples', 'toto.lvx')));
        const shown = await chooseFile(correct);
        await assertShownAsNative(shown, correct);
        assert.deepEqual([shown.excerptShown, shown.gutter, shown.red, shown.hint], [false, [], '', null]);
    });

    test('the same file chosen again, after it was corrected, is checked again', async () => {
        const file = await copyForCheck('korrigiert.lvx', await fs.readFile(path.join(repository, 'examples', 'fehler-zahl-zu-gross.lvx')));
        await chooseFile(file);
        await fs.copyFile(path.join(repository, 'examples', 'lotto.lvx'), file);
        await page.evaluate(() => { document.title = 'Quorvel'; });
        await assertShownAsNative(await chooseFile(file), file);
    });
});

describe('after loading, the page needs no network', () => {
    test('no request went out while every file above was checked, offline', () => {
        assert.ok(uniqueNames > 20, 'the checks above ran');
        assert.deepEqual(requestsAfterLoad, []);
    });

    test('the server saw the page\'s own files and nothing else', () => {
        const asked = new Set(server.requests.map((url) => new URL(url, server.url).pathname));
        for (const name of asked)
            assert.match(name, /^\/(index\.html|(page|served_page|register_service_worker|service_worker)\.js|quorvel\.(css|mjs|wasm|ico|webmanifest)|quorvel-(192|512)\.png)?$/, `asked for ${name}`);
    });
});

describe('a module that cannot be loaded', () => {
    for (const missing of ['quorvel.wasm', 'quorvel.mjs']) {
        test(`without ${missing}: says at once that the file cannot be checked here, and again for a chosen file`, async () => {
            // The folder without it, as a server that lost it would serve it.
            const folder = path.join(temp.folder, `ohne-${missing}`);
            await fs.mkdir(folder);
            for (const name of await fs.readdir(site)) {
                if (name !== missing)
                    await fs.copyFile(path.join(site, name), path.join(folder, name));
            }
            const broken = await serveFolder(folder);
            const brokenPage = await chromium.browser.newPage();
            try {
                await brokenPage.goto(broken.url, { waitUntil: 'networkidle0' });
                const cannot = 'Die Datei kann in diesem Browser nicht geprüft werden.';
                await brokenPage.waitForFunction((text) => document.getElementById('message').textContent === text, {}, cannot);
                const file = await copyForCheck('trotzdem.lvx', await fs.readFile(path.join(repository, 'examples', 'lotto.lvx')));
                await (await brokenPage.$('#file')).uploadFile(file);
                await brokenPage.waitForFunction(() => document.title === 'Quorvel - trotzdem.lvx' &&
                    document.getElementById('result').getAttribute('aria-busy') === 'false');
                assert.equal(await brokenPage.$eval('#message', (element) => element.textContent), cannot);
            } finally {
                await brokenPage.close();
                await broken.close();
            }
        });
    }
});

describe('the keyboard alone', () => {
    let keyboardPage;
    before(async () => {
        keyboardPage = await chromium.browser.newPage();
        await keyboardPage.goto(server.url, { waitUntil: 'networkidle0' });
        // Keys go to the page in front, as to the window a user types in.
        await keyboardPage.bringToFront();
    });
    after(() => keyboardPage.close());

    test('Tab reaches the labelled file chooser first, with a visible focus', async () => {
        await keyboardPage.keyboard.press('Tab');
        const focused = await keyboardPage.evaluate(() => ({
            id: document.activeElement.id,
            label: document.activeElement.labels[0]?.textContent,
            outline: getComputedStyle(document.activeElement).outlineStyle,
        }));
        assert.deepEqual(focused, { id: 'file', label: 'Tippdatei prüfen:', outline: 'solid' });
        const node = await keyboardPage.accessibility.snapshot({ root: await keyboardPage.$('#file') });
        assert.equal(node.name, 'Tippdatei prüfen:');
    });

    test('Space opens the file dialog; the result is announced, the excerpt reached with Tab', async () => {
        const file = await copyForCheck('tastatur.lvx', await fs.readFile(path.join(repository, 'examples', 'fehler-tag-nicht-geschlossen.lvx')));
        assert.equal(await keyboardPage.evaluate(() => document.activeElement.id), 'file');
        // The browser hands its file dialog to the test, which chooses the
        // file in it; asked for, and granted, before the key is pressed.
        const session = await keyboardPage.createCDPSession();
        await session.send('Page.enable');
        await session.send('Page.setInterceptFileChooserDialog', { enabled: true });
        const dialogOpened = new Promise((resolve) => session.once('Page.fileChooserOpened', resolve));
        await keyboardPage.keyboard.press('Space');
        const { backendNodeId } = await dialogOpened;
        await session.send('DOM.setFileInputFiles', { files: [file], backendNodeId });
        await keyboardPage.waitForFunction(() => document.title === 'Quorvel - tastatur.lvx' &&
            document.getElementById('result').getAttribute('aria-busy') === 'false');
        const native = await nativeResult(file);
        // The message stands in a polite live region, which screen readers announce.
        const region = await keyboardPage.$eval('#result', (element) => ({
            live: element.getAttribute('aria-live'), role: element.getAttribute('role'), text: element.textContent,
        }));
        assert.equal(region.live, 'polite');
        assert.equal(region.role, 'status');
        assert.ok(region.text.includes(native.message));
        assert.equal(await keyboardPage.evaluate(() => document.activeElement.id), 'file');
        // The excerpt scrolls sideways from the keyboard, so it takes the focus.
        await keyboardPage.keyboard.press('Tab');
        const excerpt = await keyboardPage.evaluate(() => ({
            id: document.activeElement.id, label: document.getElementById('excerpt-caption').textContent,
        }));
        assert.equal(excerpt.id, 'code');
        assert.match(excerpt.label, new RegExp(`Zeile ${native.excerpt.startLine} bis ${native.excerpt.endLine - 1}`));
    });
});
