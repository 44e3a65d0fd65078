// A tip file chosen through a page's file input, and what the page shows for
// it once the check of that very file is done. Each file checked on a page
// needs a name of its own: the wait is for the title that names it.
import path from 'node:path';

export async function chooseAndRead(page, file) {
    await (await page.$('#file')).uploadFile(file);
    await page.waitForFunction((title) => document.title === title &&
        document.getElementById('result').getAttribute('aria-busy') === 'false', {}, `Quorvel - ${path.basename(file)}`);
    return page.evaluate(() => {
        const summary = document.getElementById('message').textContent;
        const items = Array.from(document.querySelectorAll('#errors > li'));
        const shownText = (item, name) => {
            const part = item.querySelector(`.${name}`);
            return part.closest('[hidden]') ? null : part.textContent;
        };
        return {
            // The live region: the count of errors, or the success message.
            summary,
            // The messages in the order shown, every error in file order, or
            // the success message alone.
            messages: items.length > 0 ? items.map((item) => item.querySelector('.error-message').textContent) : [summary],
            // For each error its hint and its faulty piece, null where it has none.
            hints: items.map((item) => shownText(item, 'hint')),
            reds: items.map((item) => shownText(item, 'error-text')),
        };
    });
}

// The same, as the native checker's JSON says it: every error of the file.
export function expectedFromNative(native) {
    return {
        summary: native.ok ? native.message : `${native.errorsFound} Fehler gefunden`,
        messages: native.ok ? [native.message] : native.errors.map((error) => error.message),
        hints: native.errors.map((error) => (error.hint ? `Hinweis: ${error.hint}` : null)),
        reds: native.errors.map((error) => error.excerpt?.errorText.replace(/\r\n?/g, '\n') ?? null),
    };
}
