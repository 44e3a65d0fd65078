// The page: a file chosen or dropped is checked by the module, and the result
// shown as the desktop window shows it. Every check starts from empty fields,
// and nothing is kept between checks.
//
// startPage(checker) hands in the module while it loads (a promise of what
// loadQuorvel gives): the served page loads it from beside the page, the
// single file from inside itself. The page takes files from the start, so
// that should the module not load, a dropped file is still taken (and said
// to be uncheckable) rather than opened by the browser in place of the page.
let checker = null;

// The page's own words, for a browser that cannot run the check at all.
const cannotCheck = 'Die Datei kann in diesem Browser nicht geprüft werden.';

const fileInput = document.getElementById('file');
const resultRegion = document.getElementById('result');
const checkedFile = document.getElementById('checked-file');
const message = document.getElementById('message');
const hint = document.getElementById('hint');
const progress = document.getElementById('progress');
const excerpt = document.getElementById('excerpt');
const excerptCaption = document.getElementById('excerpt-caption');
const gutter = document.getElementById('gutter');
const textBefore = document.getElementById('text-before');
const errorText = document.getElementById('error-text');
const textAfter = document.getElementById('text-after');
const dropTarget = document.getElementById('drop-target');

const pageTitle = 'Quorvel';

// Only the latest check shows its result: a large file read slowly must not
// overwrite the answer for a file chosen after it.
let latestCheck = 0;

function clearFields() {
    checkedFile.hidden = true;
    checkedFile.textContent = '';
    message.textContent = '';
    hint.hidden = true;
    hint.textContent = '';
    excerpt.hidden = true;
    excerptCaption.textContent = '';
    gutter.textContent = '';
    textBefore.textContent = '';
    errorText.textContent = '';
    textAfter.textContent = '';
}

// The excerpt counts a lone CR as a line break only inside the faulty piece:
// elsewhere it stays, and takes no line.
const withAllBreaks = (text) => text.replace(/\r\n?/g, '\n');

function lineNumbers(startLine, endLine) {
    const numbers = [];
    for (let n = startLine; n < endLine; ++n)
        numbers.push(String(n));
    return numbers.join('\n');
}

function showExcerpt(pieces) {
    gutter.textContent = lineNumbers(pieces.startLine, pieces.endLine);
    textBefore.textContent = pieces.textBefore;
    errorText.textContent = withAllBreaks(pieces.errorText);
    textAfter.textContent = pieces.textAfter;
    const lastLine = Math.max(pieces.startLine, pieces.endLine - 1);
    excerptCaption.textContent = `Auszug aus der Datei, Zeile ${pieces.startLine} bis ${lastLine}; der fehlerhafte Teil ist rot und unterstrichen.`;
    excerpt.hidden = false;
}

function showResult(name, result) {
    progress.hidden = true;
    resultRegion.setAttribute('aria-busy', 'false');
    checkedFile.textContent = name;
    checkedFile.hidden = false;
    message.textContent = result.message;
    hint.textContent = result.hint ?? '';
    hint.hidden = !result.hint;
    if (result.excerpt)
        showExcerpt(result.excerpt);
}

async function checkFile(file) {
    const thisCheck = ++latestCheck;
    document.title = `${pageTitle} - ${file.name}`;
    clearFields();
    // Screen readers announce the result once it is whole.
    resultRegion.setAttribute('aria-busy', 'true');
    let result;
    try {
        const quorvel = await checker;
        if (thisCheck !== latestCheck)
            return;
        progress.textContent = quorvel.progressText;
        progress.hidden = false;
        result = await quorvel.checkFile(file);
    } catch (error) {
        console.error(error);
        result = { message: cannotCheck, hint: '', excerpt: null };
    }
    if (thisCheck === latestCheck)
        showResult(file.name, result);
}

fileInput.addEventListener('change', () => {
    const file = fileInput.files[0];
    // Emptied, so that choosing the same file again, after correcting it,
    // checks it again; the checked file's name is shown with the result.
    fileInput.value = '';
    if (file)
        checkFile(file);
});

export function startPage(loadingChecker) {
    checker = loadingChecker;
    // Said at once, not only when a file is chosen.
    checker.catch((error) => {
        console.error(error);
        message.textContent = cannotCheck;
    });
}

// The whole window takes a dropped file; without this the browser would open
// the file in place of the page. Only files count: dragged text is left to
// the browser. Of several files the first is checked, as the desktop program
// checks one file at a time.
const carriesFiles = (event) => event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');

// Every element entered fires its own dragenter and dragleave: the drag has
// left the window when all of them are left again.
let dragDepth = 0;

window.addEventListener('dragenter', (event) => {
    if (!carriesFiles(event))
        return;
    ++dragDepth;
    dropTarget.hidden = false;
});

window.addEventListener('dragleave', (event) => {
    if (!carriesFiles(event))
        return;
    dragDepth = Math.max(0, dragDepth - 1);
    if (dragDepth === 0)
        dropTarget.hidden = true;
});

window.addEventListener('dragover', (event) => {
    if (!carriesFiles(event))
        return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
});

window.addEventListener('drop', (event) => {
    if (!carriesFiles(event))
        return;
    event.preventDefault();
    dragDepth = 0;
    dropTarget.hidden = true;
    const file = event.dataTransfer.files[0];
    if (file)
        checkFile(file);
});
