// The native checker's answers: from its --json output, many files to one
// process, one JSON object per file and line; its text for one file; and
// the corrected copy that --fix writes.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';

import { nativeChecker } from './paths.mjs';

const run = promisify(execFile);

// Well below the limits of a command line.
const filesPerRun = 400;

// The checker's standard output; exit status 1, some file failed the check,
// is no failure here.
async function nativeOutput(args, cwd) {
    try {
        return (await run(nativeChecker, args, { cwd, maxBuffer: 1 << 28 })).stdout;
    } catch (error) {
        if (error.code !== 1)
            throw error;
        return error.stdout;
    }
}

// A Map from each path to the native checker's object for it; paths relative
// to options.cwd where that is given, options.args before them (such as
// '--max-errors=0').
export async function nativeResults(paths, options = {}) {
    const results = new Map();
    for (let i = 0; i < paths.length; i += filesPerRun) {
        const batch = paths.slice(i, i + filesPerRun);
        const stdout = await nativeOutput(['--json', ...(options.args ?? []), '--', ...batch], options.cwd);
        const lines = stdout.split('\n').filter((line) => line !== '');
        if (lines.length !== batch.length)
            throw new Error(`quorvel --json gave ${lines.length} lines for ${batch.length} files`);
        lines.forEach((line, k) => {
            const result = JSON.parse(line);
            if (result.file !== batch[k])
                throw new Error(`quorvel --json gave the answer for ${result.file} in place of ${batch[k]}`);
            results.set(batch[k], result);
        });
    }
    return results;
}

export async function nativeResult(file, options = {}) {
    return (await nativeResults([file], options)).get(file);
}

// What the checker writes for one file as text, with the same options.
export async function nativeText(file, options = {}) {
    return nativeOutput([...(options.args ?? []), '--', file], options.cwd);
}

// What quorvel --fix writes for a file (relative to options.cwd): the copy's
// bytes, null where none is written; its note on standard error; its exit
// status. The copy goes to a name of its own beside the file.
export async function nativeFix(file, options = {}) {
    const copy = `${file}.nativ.lvx`;
    const cwd = options.cwd ?? process.cwd();
    await fs.rm(path.join(cwd, copy), { force: true });
    let outcome;
    try {
        outcome = { ...(await run(nativeChecker, ['--fix', '-o', copy, '--', file], { cwd })), code: 0 };
    } catch (error) {
        if (error.code !== 1)
            throw error;
        outcome = error;
    }
    let bytes = null;
    try {
        bytes = await fs.readFile(path.join(cwd, copy));
    } catch {
        // No copy: nothing to repair.
    }
    return { copy: bytes, note: outcome.stderr, status: outcome.code };
}
