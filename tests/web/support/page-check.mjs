// A tip file chosen through a page's file input, and what the page shows for
// it once the check of that very file is done. Each file checked on a page
// needs a name of its own: the wait is for the title that names it.
import path from 'node:path';

export async function chooseAndRead(page, file) {
    await (await page.$('#file')).uploadFile(file);
    await page.waitForFunction((title) => document.title === title &&
        document.getElementById('result').getAttribute('aria-busy') === 'false', {}, `Quorvel - ${path.basename(file)}`);
    return page.evaluate(() => ({
        // The messages in the order shown: the first is the first error in
        // the file, or the success message.
        messages: [document.getElementById('message').textContent],
        hint: document.getElementById('hint').hidden ? null : document.getElementById('hint').textContent,
        red: document.getElementById('error-text').textContent,
    }));
}
