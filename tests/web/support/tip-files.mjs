// Tip files for the comparisons: the repository's own (examples, fuzz seeds
// and regressions), the fuzz seed generator's, the benchmark's, and mutants
// of them made with the fuzzer's dictionary of the format's tags and bytes.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';

import { benchFileWriter, nativeBuild, repository } from './paths.mjs';

const run = promisify(execFile);

// The files of a folder of the repository, without its subfolders.
export async function filesIn(folder) {
    const entries = await fs.readdir(path.join(repository, folder), { withFileTypes: true });
    return entries.filter((entry) => entry.isFile()).map((entry) => entry.name).sort()
        .map((name) => path.join(repository, folder, name));
}

export async function repositoryTipFiles() {
    return [
        ...await filesIn('examples'),
        ...await filesIn('fuzz/seeds'),
        ...await filesIn('fuzz/regressions'),
    ];
}

// The fuzzer's seed generator, built with the native compiler when missing:
// correct files of every ticket type with every optional part, and variants
// with one deviation each, some past the reader's 64 KiB block.
export async function generatedSeeds(folder) {
    const program = path.join(nativeBuild, 'web-tests', 'make_seeds');
    await fs.mkdir(path.dirname(program), { recursive: true });
    const source = path.join(repository, 'fuzz', 'make_seeds.cpp');
    const built = await fs.stat(program).catch(() => null);
    if (!built || built.mtimeMs < (await fs.stat(source)).mtimeMs)
        await run(process.env.CXX ?? 'g++', ['-std=c++17', '-O2', source, '-o', program]);
    await fs.mkdir(folder, { recursive: true });
    await run(program, [folder, '--large']);
    return (await fs.readdir(folder)).sort().map((name) => path.join(folder, name));
}

// The benchmark's files: 1000 lotto tickets, the same padded to exactly
// 4 MiB, and with CR LF.
export async function benchmarkFiles(folder) {
    await fs.mkdir(folder, { recursive: true });
    const { stdout } = await run(benchFileWriter, [folder]);
    return stdout.split('\n').filter((line) => line !== '');
}

// A small generator with a seed, so that a failing mutant can be made again.
export function seededRandom(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6D2B79F5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        below: (limit) => Math.floor(next() * limit),
        pick: (list) => list[Math.floor(next() * list.length)],
    };
}

// The tokens of fuzz/lvx.dict: name="value" lines with \xNN, \" and \\ escapes.
export async function dictionaryTokens() {
    const text = await fs.readFile(path.join(repository, 'fuzz', 'lvx.dict'), 'latin1');
    const tokens = [];
    for (const line of text.split('\n')) {
        const quoted = /^[^#=]*="(.*)"\s*$/.exec(line);
        if (!quoted)
            continue;
        const bytes = [];
        const value = quoted[1];
        for (let i = 0; i < value.length; ++i) {
            if (value[i] === '\\' && value[i + 1] === 'x') {
                bytes.push(parseInt(value.slice(i + 2, i + 4), 16));
                i += 3;
            } else if (value[i] === '\\') {
                bytes.push(value.charCodeAt(++i));
            } else {
                bytes.push(value.charCodeAt(i));
            }
        }
        tokens.push(Buffer.from(bytes));
    }
    return tokens;
}

// Bytes that steer the reader, the scanner and the excerpt: line ends, the
// end-of-file byte, NUL, tag brackets, and bytes that are no UTF-8 alone.
const telling = [0x0A, 0x0D, 0x1A, 0x00, 0x3C, 0x3E, 0x2C, 0x20, 0x30, 0x39, 0x80, 0xB7, 0xC3, 0xE2, 0xEF, 0xF0, 0xFE, 0xFF];

// One to four edits of the bytes: a byte changed, a token of the format
// inserted, a range deleted or doubled, the end cut off, line ends changed.
export function mutant(bytes, random, tokens) {
    let out = Buffer.from(bytes);
    const edits = 1 + random.below(4);
    for (let e = 0; e < edits; ++e) {
        const at = random.below(out.length + 1);
        switch (random.below(8)) {
        case 0:
            if (out.length > 0)
                out[Math.min(at, out.length - 1)] = random.below(256);
            break;
        case 1:
            if (out.length > 0)
                out[Math.min(at, out.length - 1)] = random.pick(telling);
            break;
        case 2:
            out = Buffer.concat([out.subarray(0, at), random.pick(tokens), out.subarray(at)]);
            break;
        case 3: {
            const end = Math.min(out.length, at + 1 + random.below(32));
            out = Buffer.concat([out.subarray(0, at), out.subarray(end)]);
            break;
        }
        case 4: {
            const end = Math.min(out.length, at + 1 + random.below(64));
            out = Buffer.concat([out.subarray(0, end), out.subarray(at, end), out.subarray(end)]);
            break;
        }
        case 5:
            out = out.subarray(0, at);
            break;
        case 6:
            out = Buffer.from(out.toString('latin1').replaceAll('\n', '\r\n'), 'latin1');
            break;
        default:
            out = Buffer.from(out.toString('latin1').replace(/\r?\n/g, random.pick(['\r', '\n', '\r\r\n'])), 'latin1');
            break;
        }
    }
    return out;
}
