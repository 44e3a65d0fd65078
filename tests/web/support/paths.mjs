// Where the tests find the two builds of the same tree: the native checker
// (QUORVEL_NATIVE_BUILD, default build/) and the browser face
// (QUORVEL_WEB_BUILD, default build-web/), both relative to the repository.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

const inRepository = (folder) => path.resolve(repository, folder);

export const nativeBuild = inRepository(process.env.QUORVEL_NATIVE_BUILD ?? 'build');
export const nativeChecker = path.join(nativeBuild, 'quorvel');
export const benchFileWriter = path.join(nativeBuild, 'bench', 'quorvel_bench_files');
export const nativeBench = path.join(nativeBuild, 'bench', 'quorvel_bench');

export const webBuild = inRepository(process.env.QUORVEL_WEB_BUILD ?? 'build-web');
export const site = path.join(webBuild, 'web');
export const moduleFile = path.join(site, 'quorvel.mjs');
export const memchrTest = path.join(webBuild, 'web-objects', 'vector_memchr_test.js');

export const chromium = process.env.QUORVEL_CHROMIUM ?? '/usr/bin/chromium';
