// The safe repairs of a checked file, offered as a corrected copy: what the
// copy puts right, tip by tip, and a button that saves it. The copy is made
// here from the chosen file's bytes, exactly as quorvel --fix writes it, and
// handed to the browser's own download: nothing is sent anywhere, and the
// chosen file stays as it is.
//
// In the page as one file all page scripts share one scope: the names here
// are the offer's own.
const repairsShownAtMost = 50;

const repairSection = document.getElementById('repairs');
const repairSummary = document.getElementById('repairs-summary');
const repairList = document.getElementById('repair-list');
const repairsNotListed = document.getElementById('repairs-more');
const saveButton = document.getElementById('save-corrected');
const correctedNameField = document.getElementById('corrected-name');

// The copy offered, as a link the browser saves; none between checks.
let copyUrl = null;
let copyName = '';

// Where quorvel --fix puts the copy: NAME.korrigiert.lvx for NAME.lvx.
export const correctedName = (name) => `${name.replace(/\.lvx$/, '')}.korrigiert.lvx`;

export function clearRepairOffer() {
    if (copyUrl !== null)
        URL.revokeObjectURL(copyUrl);
    copyUrl = null;
    copyName = '';
    repairSection.hidden = true;
    repairSummary.textContent = '';
    repairList.replaceChildren();
    repairsNotListed.hidden = true;
    repairsNotListed.textContent = '';
    correctedNameField.textContent = '';
}

// repaired: what the module's repairFile() gave, or null.
export function showRepairOffer(name, repaired) {
    clearRepairOffer();
    if (repaired === null)
        return;
    copyName = correctedName(name);
    copyUrl = URL.createObjectURL(new Blob([repaired.copy], { type: 'application/octet-stream' }));
    repairSummary.textContent = `${repaired.summary}.`;
    repairList.append(...repaired.repairs.slice(0, repairsShownAtMost).map(repairItem));
    const more = repaired.repairs.length - repairsShownAtMost;
    if (more > 0) {
        repairsNotListed.textContent = more === 1 ? 'Dazu 1 weiterer Tipp.' : `Dazu ${more} weitere Tipps.`;
        repairsNotListed.hidden = false;
    }
    correctedNameField.textContent = copyName;
    repairSection.hidden = false;
}

// "Zeile 6, Spalte 16: führende Null ergänzt", then the tip's new text.
function repairItem(repair) {
    const item = document.createElement('li');
    const counts = new Map();
    for (const fault of repair.faults)
        counts.set(fault.label, (counts.get(fault.label) ?? 0) + 1);
    const labels = Array.from(counts, ([label, count]) => (count === 1 ? label : `${count} × ${label}`));
    const text = document.createElement('code');
    text.textContent = repair.replacement;
    item.append(`Zeile ${repair.line}, Spalte ${repair.column}: ${labels.join(', ')}: `, text);
    return item;
}

// A link to the copy, clicked: the browser saves it under the copy's name.
saveButton.addEventListener('click', () => {
    if (copyUrl === null)
        return;
    const link = document.createElement('a');
    link.href = copyUrl;
    link.download = copyName;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
});
