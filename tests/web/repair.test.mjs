// The safe repairs in the browser face: the module's repair() under Node
// against quorvel --fix for the same bytes, and the page in Debian's
// Chromium: it lists the repairs of a faulty file and saves the corrected
// copy as a download, byte for byte what quorvel --fix writes, with nothing
// sent anywhere and the page's Content Security Policy unbroken.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium } from './support/chromium.mjs';
import { catchDownloads } from './support/downloads.mjs';
import { nativeFix } from './support/native.mjs';
import { moduleFile, repository, site } from './support/paths.mjs';
import { serveFolder } from './support/static-server.mjs';
import { tempFolder } from './support/temp-folder.mjs';

const { loadQuorvel } = await import(moduleFile);
const quorvel = await loadQuorvel();

const declaration = '<?xml version="1.0" encoding="UTF-8"?>\n';
const lottoHeader = '<qarn>\n  <versionsNr>3.0</versionsNr>\n  <wsArt>17</wsArt>\n';
const ticket = (tip) => `  <schein>\n    <lottoTipp>${tip}</lottoTipp>\n  </schein>\n`;
const lottoTickets = (...tips) => declaration + lottoHeader + tips.map(ticket).join('') + '</qarn>\n';
const bytes = (text) => Buffer.from(text, 'utf8');

// Files, each with what it shows of the repairs.
const files = [
    ['drei-arten.lvx', bytes(lottoTickets('4,11,17,28,40,45', '01,02,03,04,05,06', '11,03, 17,28,40,45')),
        'all three kinds, in three tickets: the copy is correct'],
    ['fehler-bleibt.lvx', bytes(lottoTickets('4,11,17,28,40,45', '01,02,03,04,05,46')),
        'one repair, and an error that stays'],
    ['crlf-bom.lvx', Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]),
        bytes(lottoTickets('2,1,3,4,5,6', '01,02,03,04,05,06').replaceAll('\n', '\r\n'))]),
        'CR LF and a byte-order mark stay in the copy'],
    ['toto-umlaut.lvx', bytes(`${declaration}<!-- Tipps für Mai -->\n<qarn><versionsNr>3</versionsNr><wsArt>28</wsArt>\n` +
        '<schein><totoTipp>1, 2,X,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-\n</totoTipp></schein>\n</qarn>\n'),
        'blanks in a toto text, after a comment beyond ASCII'],
    ['viele-scheine.lvx', bytes(lottoTickets(...Array(120).fill('4,11,17,28,40,45'))),
        'a repair in each of 120 tickets: 50 listed, the rest counted'],
];
const nothingToRepair = [
    ['korrekt.lvx', bytes(lottoTickets('01,02,03,04,05,06')), 'a correct file'],
    ['nicht-korrigierbar.lvx', bytes(lottoTickets('01,02,03,04,05,46')), 'a faulty file with nothing to repair'],
];

let temp;
before(async () => { temp = await tempFolder('repair'); });
after(() => temp?.remove());

// The native checker's copy of a file written into the temp folder.
async function nativeCopyOf(name, content) {
    await temp.write(name, content);
    return nativeFix(name, { cwd: temp.folder });
}

describe('repair(bytes) under Node', () => {
    for (const [name, content, reason] of files) {
        test(`${name}: ${reason}: the copy and the summary of quorvel --fix`, async () => {
            const native = await nativeCopyOf(name, content);
            const repaired = quorvel.repair(new Uint8Array(content));
            assert.ok(native.copy !== null && repaired !== null);
            assert.deepEqual(Buffer.from(repaired.copy), native.copy);
            assert.equal(`${name}.nativ.lvx: ${repaired.summary}.\n`, native.note);
        });
    }

    for (const [name, content, reason] of nothingToRepair) {
        test(`${name}: ${reason}: null, and quorvel --fix writes nothing`, async () => {
            assert.equal(quorvel.repair(new Uint8Array(content)), null);
            assert.equal((await nativeCopyOf(name, content)).copy, null);
        });
    }

    test('each repair names its bytes, its place, its new text and its faults', () => {
        const content = bytes(lottoTickets('4, 3,05,06,07,08'));
        const repaired = quorvel.repair(new Uint8Array(content));
        const begin = content.indexOf('4, 3');
        assert.deepEqual(repaired.repairs, [{
            begin, end: begin + '4, 3,05,06,07,08'.length, line: 6, column: 16, replacement: '03,04,05,06,07,08',
            faults: [
                { code: 'repair-leading-zero', label: 'führende Null ergänzt', begin, end: begin + 1 },
                { code: 'repair-blanks', label: 'Leerraum entfernt', begin: begin + 2, end: begin + 3 },
                { code: 'repair-leading-zero', label: 'führende Null ergänzt', begin: begin + 3, end: begin + 4 },
                { code: 'repair-sorted', label: 'Zahlen sortiert', begin, end: begin + 16 },
            ],
        }]);
        assert.equal(repaired.summary, '4 Stellen korrigiert: 2 × führende Null ergänzt, 1 × Zahlen sortiert, 1 × Leerraum entfernt');
    });

    test('anything but a Uint8Array is refused with a TypeError', () => {
        assert.throws(() => quorvel.repair('<qarn/>'), TypeError);
    });

    test('repairFile refuses what the check refuses as a whole: a wrong name', async () => {
        const content = bytes(lottoTickets('4,11,17,28,40,45'));
        const { File } = await import('node:buffer');
        assert.equal(await quorvel.repairFile(new File([content], 'tipps.txt')), null);
        assert.notEqual(await quorvel.repairFile(new File([content], 'tipps.lvx')), null);
    });
});

describe('the page in Chromium', () => {
    let server;
    let chromium;
    let page;
    let downloads;
    const requestsAfterLoad = [];
    const pageErrors = [];

    before(async () => {
        server = await serveFolder(site);
        chromium = await launchChromium();
        downloads = await catchDownloads(chromium.browser, await fs.mkdtemp(path.join(temp.folder, 'downloads-')));
        page = await chromium.browser.newPage();
        page.on('pageerror', (error) => pageErrors.push(error.message));
        await page.evaluateOnNewDocument(() => {
            window.policyViolations = [];
            document.addEventListener('securitypolicyviolation', (event) => window.policyViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
        });
        await page.goto(server.url, { waitUntil: 'networkidle0' });
        page.on('request', (request) => requestsAfterLoad.push(request.url()));
        await page.setOfflineMode(true);
    });

    after(async () => {
        await chromium?.close();
        await server?.close();
    });

    let checks = 0;
    // Each file in a folder of its own, so that its name is new to the page.
    async function choose(name, content) {
        const folder = path.join(temp.folder, `wahl-${++checks}`);
        await fs.mkdir(folder);
        const file = path.join(folder, name);
        await fs.writeFile(file, content);
        await (await page.$('#file')).uploadFile(file);
        await page.waitForFunction((title) => document.title === title &&
            document.getElementById('result').getAttribute('aria-busy') === 'false', {}, `Quorvel - ${name}`);
        return page.evaluate(() => {
            const section = document.getElementById('repairs');
            const more = document.getElementById('repairs-more');
            return {
                shown: !section.hidden,
                summary: document.getElementById('repairs-summary').textContent,
                items: Array.from(document.querySelectorAll('#repair-list > li'), (item) => item.textContent),
                more: more.hidden ? null : more.textContent,
                copyName: document.getElementById('corrected-name').textContent,
                button: document.getElementById('save-corrected').textContent,
            };
        });
    }

    for (const [name, content, reason] of files) {
        test(`${name}: ${reason}: listed, and saved as quorvel --fix writes it`, async () => {
            const native = await nativeCopyOf(name, content);
            const repaired = quorvel.repair(new Uint8Array(content));
            const shown = await choose(name, content);
            const copyName = name.replace(/\.lvx$/, '.korrigiert.lvx');
            assert.deepEqual({ ...shown, items: shown.items.length }, {
                shown: true,
                summary: `${repaired.summary}.`,
                items: Math.min(50, repaired.repairs.length),
                more: repaired.repairs.length > 50 ? `Dazu ${repaired.repairs.length - 50} weitere Tipps.` : null,
                copyName,
                button: 'Korrigierte Datei speichern',
            });
            const first = repaired.repairs[0];
            const labels = [...new Set(first.faults.map((fault) => fault.label))];
            assert.equal(shown.items[0].startsWith(`Zeile ${first.line}, Spalte ${first.column}: `), true, shown.items[0]);
            assert.ok(labels.every((label) => shown.items[0].includes(label)), shown.items[0]);
            assert.ok(shown.items[0].endsWith(`: ${first.replacement}`), shown.items[0]);

            const saved = downloads.next();
            await page.click('#save-corrected');
            const download = await saved;
            assert.equal(download.name, copyName);
            assert.deepEqual(download.bytes, native.copy);
        });
    }

    for (const [name, content, reason] of nothingToRepair) {
        test(`${name}: ${reason}: no offer`, async () => {
            assert.deepEqual(await choose(name, content),
                { shown: false, summary: '', items: [], more: null, copyName: '', button: 'Korrigierte Datei speichern' });
        });
    }

    test('a correct file after a repairable one takes the offer away', async () => {
        assert.equal((await choose('erst-korrigierbar.lvx', files[0][1])).shown, true);
        assert.equal((await choose('dann-korrekt.lvx', nothingToRepair[0][1])).shown, false);
    });

    test('the example with several faulty tickets offers its copy: a number of one digit and a list to sort', async () => {
        const content = await fs.readFile(path.join(repository, 'examples', 'fehler-mehrere-scheine.lvx'));
        const shown = await choose('mehrere-scheine.lvx', content);
        assert.deepEqual([shown.shown, shown.summary],
            [true, '2 Stellen korrigiert: 1 × führende Null ergänzt, 1 × Zahlen sortiert.']);
    });

    test('nothing was sent or asked for, and the page broke none of its rules', async () => {
        assert.ok(checks > 5);
        assert.deepEqual(requestsAfterLoad.filter((url) => !url.startsWith('blob:')), []);
        assert.deepEqual(await page.evaluate(() => window.policyViolations), []);
        assert.deepEqual(pageErrors, []);
    });
});
