// The page: a file chosen or dropped is checked by the module for every
// error, and the result shown: the count, the corrected copy where the
// mistakes allow one (see repair_offer.js), then each error as the desktop
// window shows one (see error_list.js). Every check starts from empty
// fields, and nothing is kept between checks.
//
// startPage(checker) hands in the module while it loads (a promise of what
// loadQuorvel gives): the served page loads it from beside the page, the
// single file from inside itself. The page takes files from the start, so
// that should the module not load, a dropped file is still taken (and said
// to be uncheckable) rather than opened by the browser in place of the page.
import { clearErrorList, errorCountText, showErrorList } from './error_list.js';
import { clearRepairOffer, showRepairOffer } from './repair_offer.js';

let checker = null;

// The page's own words, for a browser that cannot run the check at all.
const cannotCheck = 'Die Datei kann in diesem Browser nicht geprüft werden.';

const fileInput = document.getElementById('file');
const resultRegion = document.getElementById('result');
const checkedFile = document.getElementById('checked-file');
const message = document.getElementById('message');
const progress = document.getElementById('progress');
const dropTarget = document.getElementById('drop-target');

const pageTitle = 'Quorvel';

// Only the latest check shows its result: a large file read slowly must not
// overwrite the answer for a file chosen after it.
let latestCheck = 0;

function clearFields() {
    checkedFile.hidden = true;
    checkedFile.textContent = '';
    message.textContent = '';
    clearErrorList();
    clearRepairOffer();
}

// The live region says the count of errors, or the one message of a correct
// file or of a browser that cannot check; the errors themselves follow it.
function showResult(name, result, repaired) {
    progress.hidden = true;
    checkedFile.textContent = name;
    checkedFile.hidden = false;
    if (result.errors?.length > 0) {
        message.textContent = errorCountText(result.errorsFound);
        showErrorList(result);
    } else {
        message.textContent = result.message;
    }
    showRepairOffer(name, repaired);
    resultRegion.setAttribute('aria-busy', 'false');
}

async function checkFile(file) {
    const thisCheck = ++latestCheck;
    document.title = `${pageTitle} - ${file.name}`;
    clearFields();
    // Screen readers announce the result once it is whole.
    resultRegion.setAttribute('aria-busy', 'true');
    let result;
    // The corrected copy of a faulty file, where its mistakes allow one.
    let repaired = null;
    try {
        const quorvel = await checker;
        if (thisCheck !== latestCheck)
            return;
        progress.textContent = quorvel.progressText;
        progress.hidden = false;
        result = await quorvel.checkFile(file);
        if (result.ok === false)
            repaired = await quorvel.repairFile(file);
    } catch (error) {
        console.error(error);
        result = { message: cannotCheck };
    }
    if (thisCheck === latestCheck)
        showResult(file.name, result, repaired);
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
