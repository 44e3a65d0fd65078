// The page in Debian's Chromium against the native checker: every example,
// chosen through the file input and dropped on the window, and a table of
// faulty files, each shown as the native checker's --json --max-errors=0
// describes it: the count, then every error with its message, its hint, the
// line numbers beside their lines, the faulty piece red and underlined, and
// the note when the check stopped early. Also: a correct file, a file over
// 4 MiB, files that are not UTF-8, hundreds of errors shown step by step,
// keyboard use, and that after loading the page asks for nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { nativeResult, nativeText } from './support/native.mjs';
import { repository, site } from './support/paths.mjs';
import { serveFolder } from './support/static-server.mjs';
import { tempFolder } from './support/temp-folder.mjs';
import { benchmarkFiles, filesIn } from './support/tip-files.mjs';

const declaration = '<?xml version="1.0" encoding="UTF-8"?>\n';
const lottoHeader = '<qarn>\n  <versionsNr>3.0</versionsNr>\n  <wsArt>17</wsArt>\n';
const lottoFile = (...tips) => declaration + lottoHeader + '  <schein>\n' +
    tips.map((tip) => `    <lottoTipp>${tip}</lottoTipp>\n`).join('') + '  </schein>\n</qarn>\n';
const ticket = (tip) => `  <schein>\n    <lottoTipp>${tip}</lottoTipp>\n  </schein>\n`;
const lottoTickets = (...tickets) => declaration + lottoHeader + tickets.join('') + '</qarn>\n';
const faultyTicket = ticket('4,11,17,28,40,45');
const correctTicket = ticket('01,02,03,04,05,06');
const bytes = (...parts) => Buffer.concat(parts.map((part) => (typeof part === 'string' ? Buffer.from(part, 'latin1') : Buffer.from(part))));
const utf8 = (text) => Buffer.from(text, 'utf8');

// Faulty files, each with what it shows about the page; for some, the count
// and whether the note after the list is shown.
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
    ['zwei-scheine-dann-abbruch.lvx', utf8(lottoTickets(faultyTicket, correctTicket, '  <sch ein>\n', faultyTicket)),
        'a faulty ticket, then a tag that ends the check: two errors, and the note that the rest was not checked',
        { count: '2 Fehler gefunden', note: true }],
    ['schein-und-kodierung.lvx', bytes(declaration, lottoHeader, faultyTicket, '<!-- f', [0xFC], 'r -->\n', faultyTicket, '</qarn>\n'),
        'a broken byte after faulty tickets is the only answer, the whole file refused: no note',
        { count: '1 Fehler gefunden', note: false }],
    ['mehr-als-1000-scheine.lvx', utf8(lottoTickets(faultyTicket, ...Array(1001).fill(correctTicket))),
        'a faulty ticket, then the ticket limit, which has no place: two errors, no note',
        { count: '2 Fehler gefunden', note: false }],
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

// What the page shows, read as a user sees it: the live region, and each
// item of the list of errors as far as it is shown.
function readPage() {
    const byId = (id) => document.getElementById(id);
    const shownText = (element) => (element.hidden ? null : element.textContent);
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
    const readItem = (item) => {
        const part = (name) => item.querySelector(`.${name}`);
        const style = (name) => getComputedStyle(part(name));
        const excerptShown = !part('excerpt').hidden;
        return {
            message: part('error-message').textContent,
            hint: shownText(part('hint')),
            excerptShown,
            gutter: part('gutter').textContent === '' ? [] : part('gutter').textContent.split('\n').map(Number),
            before: part('text-before').textContent,
            red: part('error-text').textContent,
            after: part('text-after').textContent,
            redColor: style('error-text').color,
            redUnderline: style('error-text').textDecorationLine,
            otherColors: [style('text-before').color, style('text-after').color],
            gutterTops: excerptShown ? lineTops(part('gutter')) : [],
            codeTops: excerptShown ? lineTops(part('code')) : [],
            codeWraps: style('code').whiteSpace,
        };
    };
    return {
        title: document.title,
        message: byId('message').textContent,
        checkedFile: byId('checked-file').textContent,
        listShown: !byId('errors').hidden,
        items: Array.from(byId('errors').children, readItem),
        moreButton: shownText(byId('more-errors')),
        listEnd: shownText(byId('list-end')),
        // Ids stay unique, however many items repeat the same parts.
        duplicateIds: Array.from(document.querySelectorAll('[id]'), (element) => element.id)
            .filter((id, k, ids) => ids.indexOf(id) !== k),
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

// The command line's last line for a check that stopped at an error inside
// the document.
const restUnchecked = 'Die Prüfung endete beim letzten gefundenen Fehler; der Rest der Datei wurde nicht geprüft.';

// The page against the native checker for the same file, every error
// asked for: its JSON for the count and the list, its text for the note
// after the list. The whole list must be shown.
async function assertShownAsNative(shown, file) {
    const options = { cwd: path.dirname(file), args: ['--max-errors=0'] };
    const native = await nativeResult(path.basename(file), options);
    assert.equal(shown.title, `Quorvel - ${path.basename(file)}`);
    assert.equal(shown.checkedFile, path.basename(file));
    assert.deepEqual(shown.duplicateIds, []);
    assert.equal(shown.moreButton, null, 'the whole list is shown');
    if (native.ok) {
        // The success message alone, and no list.
        assert.equal(shown.message, native.message);
        assert.deepEqual([shown.listShown, shown.items, shown.listEnd], [false, [], null]);
        return native;
    }
    assert.equal(shown.message, `${native.errorsFound} Fehler gefunden`);
    assert.equal(shown.listShown, true);
    assert.equal(shown.items.length, native.errors.length);
    shown.items.forEach((item, k) => assertItemAsNative(item, native.errors[k], `error ${k + 1}`));
    // The note says what the command line says, but where the last error
    // has no place: the ticket limit, whose own message says it all.
    const stopped = (await nativeText(path.basename(file), options)).includes(restUnchecked);
    const lastHasPlace = native.errors[native.errors.length - 1].line > 0;
    assert.equal(shown.listEnd, stopped && lastHasPlace ? restUnchecked : null);
    return native;
}

// One item of the list against one error of the native checker's JSON.
function assertItemAsNative(item, error, which) {
    assert.equal(item.message, error.message, which);
    // Shown only when there is one.
    assert.equal(item.hint, error.hint ? `Hinweis: ${error.hint}` : null, which);
    assert.equal(item.excerptShown, Boolean(error.excerpt), which);
    if (!error.excerpt)
        return;
    const { startLine, endLine, textBefore, errorText, textAfter } = error.excerpt;
    assert.deepEqual(item.gutter, Array.from({ length: Math.max(0, endLine - startLine) }, (_, k) => startLine + k), which);
    // The excerpt counts a lone CR as a line end only in the faulty piece.
    assert.equal(item.red, errorText.replace(/\r\n?/g, '\n'), which);
    assert.equal(item.before, textBefore, which);
    assert.equal(item.after, textAfter, which);
    // Red and underlined: marked by more than colour; nothing else is red.
    assert.equal(item.redColor, 'rgb(192, 0, 0)', which);
    assert.match(item.redUnderline, /underline/, which);
    assert.ok(item.otherColors.every((color) => color !== item.redColor), which);
    // Each number beside its line, however long the lines.
    assert.equal(item.codeWraps, 'pre', which);
    assert.ok(item.codeTops.length >= item.gutterTops.length, which);
    item.gutterTops.forEach((top, k) => assert.ok(Math.abs(top - item.codeTops[k]) < 1,
        `${which}: line number ${item.gutter[k]} stands at ${top}, its line at ${item.codeTops[k]}`));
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
    for (const [name, content, reason, expected] of faultyFiles) {
        test(`${name}: ${reason}`, async () => {
            const file = await copyForCheck(name, content);
            const shown = await chooseFile(file);
            const native = await assertShownAsNative(shown, file);
            assert.equal(native.ok, false);
            if (expected)
                assert.deepEqual({ count: shown.message, note: shown.listEnd !== null }, expected);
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
        assert.match(shown.items[0].message, /größer als 4MB/);
    });

    test('a file of 4 MiB with its error on the last line shows that line', async () => {
        const faulty = Buffer.from(largest.toString('latin1').replace(/<\/qarn>\n$/, '</qarm>\n'), 'latin1');
        const file = await copyForCheck('4-mib-fehler-am-ende.lvx', faulty);
        const shown = await chooseFile(file);
        await assertShownAsNative(shown, file);
        assert.deepEqual(shown.items.map((item) => item.red), ['</qarm>']);
    });
});

describe('hundreds of errors', () => {
    // One error in each of 600 tickets: a one-digit number.
    const manyErrors = lottoTickets(...Array(600).fill(faultyTicket));

    const moreShown = () => page.$eval('#more-errors', (button) => !button.hidden);
    const itemsShown = () => page.$eval('#errors', (list) => list.children.length);

    test('the count says 600, and the first 50 are shown at once, as the native checker lists them', async () => {
        const file = await copyForCheck('600-fehler.lvx', manyErrors);
        const shown = await chooseFile(file);
        const native = await nativeResult(path.basename(file), { cwd: path.dirname(file), args: ['--max-errors=0'] });
        assert.equal(native.errors.length, 600);
        assert.equal(shown.message, '600 Fehler gefunden');
        assert.equal(shown.items.length, 50);
        assert.equal(shown.moreButton, 'Weitere Fehler anzeigen (50 von 600 gezeigt)');
        shown.items.forEach((item, k) => assertItemAsNative(item, native.errors[k], `error ${k + 1}`));
    });

    test('the button shows the rest 50 at a time, the focus on the first new one; all 600 are the native checker\'s', async () => {
        const file = await copyForCheck('600-fehler-alle.lvx', manyErrors);
        await chooseFile(file);
        const steps = [];
        while (await moreShown()) {
            const before = await itemsShown();
            await page.click('#more-errors');
            steps.push([before, await itemsShown(), await page.evaluate(() =>
                Array.prototype.indexOf.call(document.getElementById('errors').children, document.activeElement))]);
        }
        assert.deepEqual(steps, Array.from({ length: 11 }, (_, k) => [50 * (k + 1), 50 * (k + 2), 50 * (k + 1)]));
        await assertShownAsNative(await page.evaluate(readPage), file);
    });

    test('a short list after a long one has no button left', async () => {
        const long = await copyForCheck('erst-viele.lvx', manyErrors);
        assert.notEqual((await chooseFile(long)).moreButton, null);
        const short = await copyForCheck('dann-wenige.lvx', await fs.readFile(path.join(repository, 'examples', 'fehler-mehrere-scheine.lvx')));
        await assertShownAsNative(await chooseFile(short), short);
    });
});

describe('a list cut short', () => {
    // The page asks for every error, so the module never cuts its list; the
    // list is handed a result cut by the native checker instead, as another
    // page might ask for it.
    for (const [maxErrors, content, note] of [
        [2, lottoTickets(...Array(3).fill(faultyTicket)), '1 weiterer Fehler nicht gezeigt.'],
        [20, lottoTickets(...Array(30).fill(faultyTicket)), '10 weitere Fehler nicht gezeigt.'],
    ]) {
        test(`${maxErrors} errors listed of more: the note says how many are left out`, async () => {
            const file = await copyForCheck('gekuerzt.lvx', content);
            const native = await nativeResult(path.basename(file), { cwd: path.dirname(file), args: [`--max-errors=${maxErrors}`] });
            const shown = await page.evaluate(async (result) => {
                const { showErrorList } = await import('./error_list.js');
                showErrorList(result);
                return [document.getElementById('errors').children.length, document.getElementById('list-end').textContent];
            }, native);
            assert.deepEqual(shown, [maxErrors, note]);
        });
    }
});

describe('every check starts afresh', () => {
    test('a correct file after a faulty one empties the list and the title\'s name', async () => {
        const faulty = await copyForCheck('erst-falsch.lvx', await fs.readFile(path.join(repository, 'examples', 'fehler-mehrere-scheine.lvx')));
        assert.equal((await chooseFile(faulty)).items.length, 3);
        const correct = await copyForCheck('dann-richtig.lvx', await fs.readFile(path.join(repository, 'examples', 'toto.lvx')));
        const shown = await chooseFile(correct);
        await assertShownAsNative(shown, correct);
        assert.deepEqual([shown.listShown, shown.items, shown.listEnd], [false, [], null]);
    });

    test('a list after a list holds the new file\'s errors only, without the note of the check before', async () => {
        const stopped = await copyForCheck('erst-abbruch.lvx', lottoTickets(faultyTicket, '  <sch ein>\n'));
        assert.equal((await chooseFile(stopped)).listEnd, restUnchecked);
        const several = await copyForCheck('dann-drei-fehler.lvx', await fs.readFile(path.join(repository, 'examples', 'fehler-mehrere-scheine.lvx')));
        const shown = await chooseFile(several);
        await assertShownAsNative(shown, several);
        assert.deepEqual([shown.items.length, shown.listEnd], [3, null]);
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
            assert.match(name, /^\/(index\.html|(page|error_list|repair_offer|served_page|register_service_worker|service_worker)\.js|quorvel\.(css|mjs|wasm|ico|webmanifest)|quorvel-(192|512)\.png)?$/, `asked for ${name}`);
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
        assert.ok(region.text.includes('1 Fehler gefunden'));
        // The list stands outside it: a screen reader would read out hundreds
        // of errors. It is named by the count.
        assert.equal(await keyboardPage.$eval('#result', (element) => element.contains(document.getElementById('errors'))), false);
        const list = await keyboardPage.accessibility.snapshot({ root: await keyboardPage.$('#errors'), interestingOnly: false });
        assert.deepEqual([list.role, list.name], ['list', '1 Fehler gefunden']);
        assert.equal(await keyboardPage.evaluate(() => document.activeElement.id), 'file');
        // The excerpt scrolls sideways from the keyboard, so it takes the focus.
        await keyboardPage.keyboard.press('Tab');
        assert.equal(await keyboardPage.evaluate(() => document.activeElement.matches('#errors > li:first-child .code')), true);
        const excerpt = await keyboardPage.accessibility.snapshot({ root: await keyboardPage.evaluateHandle(() => document.activeElement) });
        assert.match(excerpt.name, new RegExp(`^Auszug aus der Datei, Zeile ${native.excerpt.startLine} bis ${native.excerpt.endLine - 1}`));
        assert.equal(excerpt.description, native.message);
    });

    test('with hundreds of errors, Tab passes each excerpt to the button, and Enter shows the next errors, the first of them focused', async () => {
        const file = await copyForCheck('tastatur-viele.lvx', lottoTickets(...Array(120).fill(faultyTicket)));
        await (await keyboardPage.$('#file')).uploadFile(file);
        await keyboardPage.waitForFunction(() => document.title === 'Quorvel - tastatur-viele.lvx' &&
            document.getElementById('result').getAttribute('aria-busy') === 'false');
        await keyboardPage.focus('#file');
        const focusedAfterTabs = async (count) => {
            for (let k = 0; k < count; ++k)
                await keyboardPage.keyboard.press('Tab');
            return keyboardPage.evaluate(() => {
                const item = document.activeElement.closest('#errors > li');
                return [document.activeElement.id || document.activeElement.className,
                    item ? Array.prototype.indexOf.call(item.parentElement.children, item) + 1 : null];
            });
        };
        // Each of these numbers of one digit can be repaired: the offer of the
        // copy comes before the list.
        assert.deepEqual(await focusedAfterTabs(1), ['save-corrected', null]);
        assert.deepEqual(await focusedAfterTabs(50), ['code', 50]);
        assert.deepEqual(await focusedAfterTabs(1), ['more-errors', null]);
        await keyboardPage.keyboard.press('Enter');
        assert.deepEqual(await keyboardPage.evaluate(() => [document.activeElement.matches('#errors > li:nth-child(51)'),
            document.getElementById('errors').children.length]), [true, 100]);
        assert.deepEqual(await focusedAfterTabs(1), ['code', 51]);
    });
});
