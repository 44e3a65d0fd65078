// The native checker's answers, from its --json output: many files to one
// process, one JSON object per file and line.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

import { nativeChecker } from './paths.mjs';

const run = promisify(execFile);

// Well below the limits of a command line.
const filesPerRun = 400;

// A Map from each path to the native checker's object for it; paths relative
// to options.cwd where that is given.
export async function nativeResults(paths, options = {}) {
    const results = new Map();
    for (let i = 0; i < paths.length; i += filesPerRun) {
        const batch = paths.slice(i, i + filesPerRun);
        let stdout;
        try {
            ({ stdout } = await run(nativeChecker, ['--json', '--', ...batch], { cwd: options.cwd, maxBuffer: 1 << 28 }));
        } catch (error) {
            // Exit status 1: some file failed the check, which is no failure here.
            if (error.code !== 1)
                throw error;
            stdout = error.stdout;
        }
        const lines = stdout.split('\n').filter((line) => line !== '');
        if (lines.length !== batch.length)
            throw new Error(`quorvel --json gave ${lines.length} lines for ${batch.length} files`);
        lines.forEach((line, k) => {
            const result = JSON.parse(line);
            if (result.file !== batch[k])
                throw new Error(`quorvel --json answered for ${result.file} in place of ${batch[k]}`);
            results.set(batch[k], result);
        });
    }
    return results;
}

export async function nativeResult(file, options = {}) {
    return (await nativeResults([file], options)).get(file);
}

