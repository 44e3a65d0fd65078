// The module quorvel.mjs under Node: its contract, the name rule against the
// native checker's, the size limit, and the static folder it ships in.
import assert from 'node:assert/strict';
import { Blob, File } from 'node:buffer';
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';

import { nativeResult, nativeResults } from './support/native.mjs';
import { memchrTest, moduleFile, repository, site } from './support/paths.mjs';
import { workerBuild } from './support/service-worker-build.mjs';
import { tempFolder } from './support/temp-folder.mjs';

const { loadQuorvel } = await import(moduleFile);
const quorvel = await loadQuorvel();

const example = (name) => path.join(repository, 'examples', name);
const bytesOf = async (file) => new Uint8Array(await fs.readFile(file));

let temp;
before(async () => { temp = await tempFolder('module'); });
after(() => temp.remove());

describe('check(bytes)', () => {
    test('a correct file: the success message, no code, hint or excerpt', async () => {
        const file = example('lotto.lvx');
        assert.deepEqual(quorvel.check(await bytesOf(file), file), await nativeResult(file));
        assert.equal(quorvel.check(await bytesOf(file)).message, 'Datei korrekt. Tipps nun spielbar.');
    });

    test('an error with a place comes with its excerpt, as the native checker cuts it', async () => {
        const file = example('fehler-zahl-zu-gross.lvx');
        const result = quorvel.check(await bytesOf(file), file);
        assert.deepEqual(result, await nativeResult(file));
        assert.equal(result.excerpt.errorText, '46');
    });

    test('a Buffer is a Uint8Array and is taken as one', async () => {
        const file = example('toto.lvx');
        assert.deepEqual(quorvel.check(await fs.readFile(file)), quorvel.check(await bytesOf(file)));
    });

    // Anything else would be converted by guesswork: text in which encoding?
    for (const [what, value] of [
        ['a string', '<qarn/>'],
        ['an ArrayBuffer', new ArrayBuffer(4)],
        ['an array of numbers', [60, 113]],
        ['nothing', undefined],
    ]) {
        test(`${what} is refused with a TypeError`, () => {
            assert.throws(() => quorvel.check(value), TypeError);
        });
    }

    test('a second check of the same bytes answers the same: nothing is kept between checks', async () => {
        const faulty = await bytesOf(example('fehler-tag-nicht-geschlossen.lvx'));
        const first = quorvel.check(faulty);
        quorvel.check(await bytesOf(example('lotto.lvx')));
        assert.deepEqual(quorvel.check(faulty), first);
    });
});

describe('the option maxErrors: how many errors a check lists', () => {
    const several = example('fehler-mehrere-scheine.lvx');
    const allErrors = { args: ['--max-errors=0'] };

    test('by default every error, as --max-errors=0', async () => {
        const result = quorvel.check(await bytesOf(several), several);
        assert.deepEqual(result, await nativeResult(several, allErrors));
        assert.deepEqual([result.errors.length, result.errorsFound, result.checkedToEnd], [3, 3, true]);
    });

    // Each against the native checker with the same cap.
    for (const [maxErrors, listed, reason] of [
        [0, 3, '0 lists all, as the default'],
        [1, 1, '1 lists the first error only, the one the top-level fields describe'],
        [2, 2, '2 lists two, and says that the list is cut'],
        [3, 3, 'as many as the file has: the whole list'],
    ]) {
        test(`${maxErrors}: ${reason}`, async () => {
            const result = quorvel.check(await bytesOf(several), several, { maxErrors });
            assert.deepEqual(result, await nativeResult(several, { args: [`--max-errors=${maxErrors}`] }));
            assert.equal(result.errors.length, listed);
            assert.equal(result.errors[0].message, result.message);
        });
    }

    test('checkFile takes it too, and lists every error by default', async () => {
        const file = new File([await fs.readFile(several)], path.basename(several));
        const cwd = path.dirname(several);
        assert.deepEqual(await quorvel.checkFile(file), await nativeResult(path.basename(several), { cwd, ...allErrors }));
        assert.deepEqual(await quorvel.checkFile(file, { maxErrors: 1 }), await nativeResult(path.basename(several), { cwd, args: ['--max-errors=1'] }));
    });

    // A count is a whole number from 0 on; anything else is refused rather
    // than rounded or converted.
    for (const [value, reason] of [
        [-1, 'below zero'],
        [1.5, 'not whole'],
        ['3', 'a text, not a number'],
        [Number.NaN, 'not a number at all'],
        [2 ** 32, 'more than the checker counts'],
    ]) {
        test(`${String(value)} is refused with a RangeError: ${reason}`, async () => {
            const bytes = await bytesOf(several);
            assert.throws(() => quorvel.check(bytes, '', { maxErrors: value }), RangeError);
            await assert.rejects(quorvel.checkFile(new File([bytes], 'tipps.lvx'), { maxErrors: value }), RangeError);
        });
    }
});

describe('the size limit', () => {
    const limit = 4 * 1024 * 1024;

    for (const [what, size, reason] of [
        ['exactly 4 MiB', limit, 'passes the size check and fails in the document, with a place'],
        ['one byte more', limit + 1, 'is refused unread with the limit message'],
        ['64 MiB', 64 * limit, 'is refused just the same, named with its size, without copying it whole'],
    ]) {
        test(`${what} ${reason}`, async () => {
            // Blanks only: no document, so the answer depends on the size alone.
            const bytes = new Uint8Array(size).fill(0x20);
            const file = await temp.write(`blanks-${size}.lvx`, bytes);
            const result = quorvel.check(bytes, file);
            assert.deepEqual(result, await nativeResult(file));
            await fs.rm(file);
            assert.equal(result.ok, false);
            assert.equal(result.excerpt === undefined, size > limit);
            assert.equal(quorvel.maxFileSize, limit);
        });
    }
});

describe('checkName(name): the validator\'s rule for names', () => {
    // Each name is written as a correct file and given to the native checker
    // as it is, without a folder, as a browser gives it: the module refuses
    // exactly the names that the native checker refuses, in its words.
    const names = [
        ['tipps.lvx', 'the plain case'],
        ['a.lvx', 'one byte before the extension is enough'],
        ['.lvx', 'the extension alone is no name'],
        ['tipps.LVX', 'upper case is refused'],
        ['tipps.lvx.txt', 'a further extension'],
        ['tipps.xml', 'another extension'],
        ['tipps', 'no extension'],
        ['Tipps für Mai.lvx', 'blanks and umlauts are a name\'s own business'],
        ['tipps.lvx ', 'a blank after the extension'],
    ];
    for (const [name, reason] of names) {
        test(`${JSON.stringify(name)}: ${reason}`, async () => {
            const content = await fs.readFile(example('lotto.lvx'));
            await temp.write(name, content);
            const native = await nativeResult(name, { cwd: temp.folder });
            const refused = quorvel.checkName(name);
            if (native.ok) {
                assert.equal(refused, null);
            } else {
                assert.deepEqual(refused, native);
                assert.equal(refused.message, 'Ungültiger Dateiname. Die Datei muss mit \'.lvx\' enden.');
            }
        });
    }

    test('a name in quotes is a chosen file\'s own name, judged with its quotes', () => {
        assert.notEqual(quorvel.checkName('"tipps.lvx"'), null);
        assert.equal(quorvel.checkName('"tipps".lvx'), null);
    });
});

describe('checkFile(file): name, then bytes', () => {
    test('a File with a correct name is checked by its bytes', async () => {
        const file = example('fehler-toto-strich.lvx');
        const bytes = await fs.readFile(file);
        const result = await quorvel.checkFile(new File([bytes], path.basename(file)));
        assert.deepEqual(result, await nativeResult(path.basename(file), { cwd: path.dirname(file) }));
    });

    test('a File with a wrong name is refused by its name, its bytes unread', async () => {
        let read = false;
        const file = { name: 'tipps.txt', slice() { read = true; return new Blob([]); } };
        const result = await quorvel.checkFile(file);
        assert.equal(result.message, 'Ungültiger Dateiname. Die Datei muss mit \'.lvx\' enden.');
        assert.equal(read, false);
    });

    test('a file that cannot be read gets the validator\'s answer for a file it cannot read', async () => {
        const gone = { name: 'gesperrt.lvx', slice: () => ({ arrayBuffer: () => Promise.reject(new Error('NotReadableError')) }) };
        const result = await quorvel.checkFile(gone);
        assert.deepEqual([result.file, result.ok, result.message, result.code, result.excerpt],
            ['gesperrt.lvx', false, 'Konnte Datei nicht öffnen.', 'file-not-readable', undefined]);
        assert.match(result.hint, /lässt sich aber nicht lesen/);
    });

    test('only the bytes up to just past the limit are read', async () => {
        let asked;
        const huge = {
            name: 'riesig.lvx',
            size: 10 * 1024 * 1024,
            slice(start, end) { asked = [start, end]; return new Blob([new Uint8Array(end - start)]); },
        };
        const result = await quorvel.checkFile(huge);
        assert.deepEqual(asked, [0, quorvel.maxFileSize + 1]);
        assert.match(result.message, /größer als 4MB/);
        // Named with its whole size, though only the first bytes were read.
        assert.match(result.hint, /hat 10\.485\.760 Bytes/);
    });
});

describe('the static folder', () => {
    test('holds the page, the module and its WebAssembly, the worker, the manifest and the single file', async () => {
        const names = await fs.readdir(site);
        for (const needed of ['index.html', 'page.js', 'quorvel.css', 'quorvel.mjs', 'quorvel.wasm',
            'service_worker.js', 'quorvel.webmanifest', 'quorvel-offline.html'])
            assert.ok(names.includes(needed), `${needed} is missing`);
    });

    // 296 KB before the corrected copy, whose repairs and offer took 22 KB.
    test('what a visit loads, all that the worker keeps, is under 325 KB in all', async () => {
        const { files } = await workerBuild(site);
        let total = 0;
        for (const name of files.filter((file) => file !== './'))
            total += (await fs.stat(path.join(site, name))).size;
        assert.ok(total < 325 * 1000, `${total} bytes`);
    });

    test('every file the page and its manifest name is in the folder, kept by the worker, and nothing is loaded from elsewhere', async () => {
        const html = await fs.readFile(path.join(site, 'index.html'), 'utf8');
        const manifest = JSON.parse(await fs.readFile(path.join(site, 'quorvel.webmanifest'), 'utf8'));
        const named = [...html.matchAll(/(?:src|href)="([^"]+)"/g)].map((match) => match[1]);
        const iconFiles = manifest.icons.map((icon) => icon.src);
        assert.ok(named.length >= 4);
        assert.equal(iconFiles.length, 2);
        for (const reference of [...named, ...iconFiles]) {
            assert.doesNotMatch(reference, /^[a-z]+:|^\/\//i, `${reference} points outside the folder`);
            await fs.access(path.join(site, reference));
        }
        // The single file is the one thing the page links to and does not load.
        const { files } = await workerBuild(site);
        const loaded = [...named, ...iconFiles].filter((reference) => reference !== 'quorvel-offline.html');
        assert.deepEqual(loaded.filter((reference) => !files.includes(reference)), []);
    });
});

describe('the module\'s own memchr', () => {
    // It stands in for the C library's in every search of the reader and the
    // scanner; its own test compares it with a search byte by byte.
    test('finds what a search byte by byte finds, at every length and place', async () => {
        const { stdout } = await promisify(execFile)(process.execPath, [memchrTest]);
        assert.match(stdout, /^\d+ passed, 0 failed$/m);
    });
});
