// What a page in Chromium downloads, saved into a folder of the test's own
// through the DevTools protocol (Browser.setDownloadBehavior), as the
// browser saves a download for a user.
import fs from 'node:fs/promises';
import path from 'node:path';

export async function catchDownloads(browser, folder) {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    const names = new Map();
    session.on('Browser.downloadWillBegin', (event) => names.set(event.guid, event.suggestedFilename));
    return {
        // The next download, once it is saved: its name and its bytes. Asked
        // for before the click that starts it.
        next() {
            return new Promise((resolve, reject) => {
                const onProgress = (event) => {
                    if (event.state === 'inProgress')
                        return;
                    session.off('Browser.downloadProgress', onProgress);
                    if (event.state !== 'completed') {
                        reject(new Error(`the download ended ${event.state}`));
                        return;
                    }
                    const name = names.get(event.guid);
                    fs.readFile(path.join(folder, name)).then((bytes) => resolve({ name, bytes }), reject);
                };
                session.on('Browser.downloadProgress', onProgress);
            });
        },
    };
}
