// What the build wrote into the page's service worker: its version and the
// files it keeps; and the build's step that writes it, run again over a
// changed copy of the folder, as the next build would.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';

import { repository } from './paths.mjs';

const run = promisify(execFile);

export async function workerBuild(folder) {
    const text = await fs.readFile(path.join(folder, 'service_worker.js'), 'utf8');
    const version = /^const version = '([^']+)';$/m.exec(text)?.[1];
    const files = /^const siteFiles = (\[.*\]);$/m.exec(text)?.[1];
    if (!version || !files)
        throw new Error(`${folder}/service_worker.js names no version or no files`);
    return { version, cacheName: `quorvel-${version}`, files: JSON.parse(files) };
}

// The folder's worker written anew for its files as they are now.
export async function rebuildWorker(folder) {
    const { version, files } = await workerBuild(folder);
    const number = version.slice(0, version.lastIndexOf('-'));
    const web = path.join(repository, 'web');
    await run(process.env.PYTHON ?? 'python3', [path.join(web, 'make_service_worker.py'),
        path.join(web, 'service_worker.js'), path.join(folder, 'service_worker.js'), number, folder, ...files]);
    return workerBuild(folder);
}
