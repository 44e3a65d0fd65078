// The check of the 4 MiB benchmark file in Chromium against the native check
// in the same process, measured in the same run. A benchmark, not a test:
//
//     node tests/web/bench-chromium.mjs [ROUNDS]
//
// Needs the native build with its benchmark (build/bench/quorvel_bench, from
// -DQUORVEL_BENCHMARKS=ON with Debian's libbenchmark-dev) and the web build
// (build-web); QUORVEL_NATIVE_BUILD and QUORVEL_WEB_BUILD name other
// folders. Prints the medians in ms and their ratio to the native time.
//
// Native: quorvel_bench's parseMemory of the file (b), the validator over the
// bytes in memory. Chromium and Node: the module's check(bytes), which also
// copies the bytes into the module's memory and writes the result as JSON.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import { promisify } from 'node:util';

import { launchChromium } from './support/chromium.mjs';
import { moduleFile, nativeBench, site } from './support/paths.mjs';
import { serveFolder } from './support/static-server.mjs';
import { tempFolder } from './support/temp-folder.mjs';
import { benchmarkFiles } from './support/tip-files.mjs';

const run = promisify(execFile);
const rounds = Number(process.argv[2] ?? 10);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Each sample times several checks, for the browser's coarse clock; the
// rounds alternate the three, so that a machine busy with other work
// burdens all of them alike.
const samplesPerRound = 5;
const checksPerSample = 5;

async function nativeSamples() {
    const { stdout } = await run(nativeBench, [
        '--benchmark_filter=^parseMemory/b_lotto_padded_4MiB$',
        `--benchmark_repetitions=${samplesPerRound}`,
        '--benchmark_format=json',
    ], { maxBuffer: 1 << 24 });
    return JSON.parse(stdout).benchmarks
        .filter((entry) => entry.run_type === 'iteration')
        .map((entry) => entry.real_time / 1000);  // microseconds to ms
}

function timeChecks(quorvel, data, samples, perSample) {
    const times = [];
    for (let i = 0; i < samples; ++i) {
        const start = performance.now();
        for (let k = 0; k < perSample; ++k) {
            if (!quorvel.check(data).ok)
                throw new Error('the benchmark file did not pass');
        }
        times.push((performance.now() - start) / perSample);
    }
    return times;
}

async function openPage(bytes) {
    const server = await serveFolder(site);
    const chromium = await launchChromium();
    const page = await chromium.browser.newPage();
    await page.goto(server.url, { waitUntil: 'networkidle0' });
    await page.evaluate(async (base64) => {
        const { loadQuorvel } = await import('./quorvel.mjs');
        window.benchQuorvel = await loadQuorvel();
        window.benchData = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        for (let i = 0; i < 3; ++i)
            window.benchQuorvel.check(window.benchData);
    }, bytes.toString('base64'));
    // The loop of timeChecks, in the page.
    const samples = () => page.evaluate((count, perSample) => {
        const times = [];
        for (let i = 0; i < count; ++i) {
            const start = performance.now();
            for (let k = 0; k < perSample; ++k) {
                if (!window.benchQuorvel.check(window.benchData).ok)
                    throw new Error('the benchmark file did not pass');
            }
            times.push((performance.now() - start) / perSample);
        }
        return times;
    }, samplesPerRound, checksPerSample);
    return {
        samples,
        version: await chromium.browser.version(),
        async close() {
            await chromium.close();
            await server.close();
        },
    };
}

const temp = await tempFolder('bench');
let page;
try {
    const files = await benchmarkFiles(temp.folder);
    const bytes = await fs.readFile(files.find((file) => file.endsWith('4mib.lvx')));
    page = await openPage(bytes);
    const { loadQuorvel } = await import(moduleFile);
    const inNode = await loadQuorvel();
    const data = new Uint8Array(bytes);
    timeChecks(inNode, data, 3, 1);
    const times = { native: [], chromium: [], node: [] };
    for (let round = 0; round < rounds; ++round) {
        times.native.push(...await nativeSamples());
        times.chromium.push(...await page.samples());
        times.node.push(...timeChecks(inNode, data, samplesPerRound, checksPerSample));
    }
    const native = median(times.native);
    const row = (what, ms) => console.log(`${what.padEnd(38)} ${ms.toFixed(2).padStart(8)} ms ${(ms / native).toFixed(2).padStart(7)}x`);
    console.log(`the 4 MiB benchmark file (b), ${bytes.length} bytes; medians of ${rounds * samplesPerRound} samples each`);
    row('native, parseMemory (quorvel_bench)', native);
    row(`${page.version}, check(bytes)`, median(times.chromium));
    row(`Node ${process.versions.node}, check(bytes)`, median(times.node));
} finally {
    await page?.close();
    await temp.remove();
}
