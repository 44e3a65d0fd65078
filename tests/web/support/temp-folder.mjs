import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

// A fresh folder for one test file's fixtures, removed with remove().
export async function tempFolder(name) {
    const folder = await fs.mkdtemp(path.join(os.tmpdir(), `quorvel-${name}-`));
    return {
        folder,
        async write(fileName, bytes) {
            const file = path.join(folder, fileName);
            await fs.writeFile(file, bytes);
            return file;
        },
        remove: () => fs.rm(folder, { recursive: true, force: true }),
    };
}
