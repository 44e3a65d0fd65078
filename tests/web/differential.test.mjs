// The module against the native checker, file by file: the repository's tip
// files, the fuzzer's generated seeds, the benchmark's large files and a few
// thousand mutants of all of them. The JSON of both must be the same for
// every one, every error listed (the module's default, --max-errors=0), and
// for a few with the list cut at one and two errors. The native checker
// reads each file from disk, the module the same bytes from memory, under
// the same name.
//
//     QUORVEL_WEB_MUTANTS   how many mutants (default 3000)
//     QUORVEL_WEB_SEED      the mutants' seed (default 20240601; printed)
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { nativeResults } from './support/native.mjs';
import { moduleFile } from './support/paths.mjs';
import { tempFolder } from './support/temp-folder.mjs';
import {
    benchmarkFiles, dictionaryTokens, generatedSeeds, mutant, repositoryTipFiles, seededRandom,
} from './support/tip-files.mjs';

const { loadQuorvel } = await import(moduleFile);
const quorvel = await loadQuorvel();

const mutantCount = Number(process.env.QUORVEL_WEB_MUTANTS ?? 3000);
const seed = Number(process.env.QUORVEL_WEB_SEED ?? 20240601);

let temp;
before(async () => { temp = await tempFolder('differential'); });
// A folder that holds a disagreement is kept, to look at and to replay.
let keep = false;
after(() => (keep ? console.log(`# inputs kept in ${temp.folder}`) : temp.remove()));

// Every file of the list through both, with at most maxErrors errors (0: all,
// the module's default); the disagreements, at most a few, in the failure
// message, with their files kept.
async function assertAgreement(files, maxErrors = 0) {
    const native = await nativeResults(files, { args: [`--max-errors=${maxErrors}`] });
    const options = maxErrors === 0 ? {} : { maxErrors };
    const disagreements = [];
    for (const file of files) {
        const expected = native.get(file);
        const actual = quorvel.check(new Uint8Array(await fs.readFile(file)), file, options);
        try {
            assert.deepEqual(actual, expected);
        } catch (error) {
            disagreements.push(`${file} (maxErrors ${maxErrors})\n${error.message}`);
        }
    }
    if (disagreements.length > 0) {
        keep = true;
        assert.fail(`${disagreements.length} of ${files.length} files disagree:\n\n${disagreements.slice(0, 5).join('\n\n')}`);
    }
    return native;
}

// Copies under names that pass the name rule, which the module leaves out:
// the fuzzers name their findings without the extension.
async function underTipFileNames(files, folder) {
    await fs.mkdir(folder, { recursive: true });
    const copies = [];
    for (const file of files) {
        const name = path.basename(file);
        const copy = path.join(folder, name.endsWith('.lvx') ? name : `${name}.lvx`);
        await fs.copyFile(file, copy);
        copies.push(copy);
    }
    return copies;
}

test('the examples, the fuzz seeds and every fuzz regression', async () => {
    const files = await underTipFileNames(await repositoryTipFiles(), path.join(temp.folder, 'repository'));
    assert.ok(files.length >= 15);
    await assertAgreement(files);
});

// With a cap the list is cut: a file with more errors lists as many as the
// cap and is not checked to its end (with one, the check stops at its first
// error). Each faulty ticket of the generated file is one error more.
test('the repository\'s files and one of 30 faulty tickets, the list cut at one and at two errors', async () => {
    const files = await underTipFileNames(await repositoryTipFiles(), path.join(temp.folder, 'capped'));
    const ticket = (tip) => `  <schein>\n    <lottoTipp>${tip}</lottoTipp>\n  </schein>\n`;
    files.push(await temp.write('30-fehler.lvx', '<?xml version="1.0" encoding="UTF-8"?>\n<qarn>\n  <versionsNr>3.0</versionsNr>\n  <wsArt>17</wsArt>\n' +
        ticket('4,11,17,28,40,45').repeat(30) + '</qarn>\n'));
    const all = await nativeResults(files, { args: ['--max-errors=0'] });
    for (const maxErrors of [1, 2]) {
        const native = await assertAgreement(files, maxErrors);
        // The files with more errors than that: the list is cut, and says so.
        const cut = files.filter((file) => all.get(file).errors.length > maxErrors);
        assert.ok(cut.length >= 2, `${cut.length} files have more than ${maxErrors} errors`);
        assert.deepEqual(cut.filter((file) => native.get(file).errors.length !== maxErrors || native.get(file).checkedToEnd), []);
    }
});

test('the fuzzer\'s generated seeds: every ticket type, every optional part, one deviation each', async () => {
    const files = await generatedSeeds(path.join(temp.folder, 'seeds'));
    assert.ok(files.length >= 30);
    await assertAgreement(files);
});

test('the benchmark\'s files, up to exactly 4 MiB, and past the limit', async () => {
    const files = await benchmarkFiles(path.join(temp.folder, 'bench'));
    const largest = files.find((file) => file.endsWith('4mib.lvx'));
    const bytes = await fs.readFile(largest);
    files.push(await temp.write('4mib-und-ein-byte.lvx', Buffer.concat([bytes, Buffer.from('\n')])));
    // The closing root tag misspelt: the error on the last line of 4 MiB.
    files.push(await temp.write('4mib-fehler-am-ende.lvx', Buffer.from(bytes.toString('latin1').replace(/<\/qarn>\n$/, '</qarm>\n'), 'latin1')));
    const native = await assertAgreement(files);
    assert.deepEqual(files.map((file) => native.get(file).ok), [true, true, true, false, false, false, false]);
});

test(`${mutantCount} mutants of all of them (seed ${seed})`, async () => {
    const random = seededRandom(seed);
    const tokens = await dictionaryTokens();
    const bases = [];
    for (const file of [...await repositoryTipFiles(), ...await generatedSeeds(path.join(temp.folder, 'seeds'))]) {
        const bytes = await fs.readFile(file);
        // Past a few blocks of the reader a mutant tells nothing new.
        if (bytes.length <= 300 * 1024)
            bases.push(bytes);
    }
    const folder = path.join(temp.folder, 'mutants');
    await fs.mkdir(folder);
    const files = [];
    for (let i = 0; i < mutantCount; ++i) {
        const file = path.join(folder, `mutant-${String(i).padStart(5, '0')}.lvx`);
        await fs.writeFile(file, mutant(random.pick(bases), random, tokens));
        files.push(file);
    }
    const native = await assertAgreement(files);
    // The mutants reach the deep checks: most fail with a place, some pass.
    const withPlace = files.filter((file) => native.get(file).line > 0).length;
    assert.ok(withPlace > mutantCount / 2, `only ${withPlace} mutants fail with a place`);
});
