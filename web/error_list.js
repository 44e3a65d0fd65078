// The errors of a check as a list, one item each in file order: the message,
// the hint, and the excerpt with its line numbers and the faulty piece.
//
// A file may hold a thousand faulty tickets. The list shows the first
// errors at once and the rest a step at a time, on the user's word, so that
// a long list neither keeps the page busy nor takes the keyboard's place.
const itemsPerStep = 50;

// The command line's words for a check that stopped inside the document.
const restUncheckedText = 'Die Prüfung endete beim letzten gefundenen Fehler; der Rest der Datei wurde nicht geprüft.';

const list = document.getElementById('errors');
const moreButton = document.getElementById('more-errors');
const listEnd = document.getElementById('list-end');
const itemTemplate = document.getElementById('error-item');

// The errors of the result shown, and how many of them are in the list.
let shownErrors = [];
let itemsShown = 0;

export const errorCountText = (count) => `${count} Fehler gefunden`;

export function clearErrorList() {
    shownErrors = [];
    itemsShown = 0;
    list.replaceChildren();
    list.hidden = true;
    moreButton.hidden = true;
    listEnd.hidden = true;
    listEnd.textContent = '';
}

export function showErrorList(result) {
    clearErrorList();
    shownErrors = result.errors;
    list.hidden = false;
    showNextStep();
    const end = listEndText(result);
    listEnd.textContent = end;
    listEnd.hidden = end === '';
}

// What the list leaves out: errors past a cap, which the page itself never
// sets, and the rest of a file whose check could not go on after an error.
// A whole file refused and the ticket limit have no place; their own
// message says what was not checked.
function listEndText(result) {
    const notListed = result.errorsFound - result.errors.length;
    if (notListed > 0)
        return notListed === 1 ? '1 weiterer Fehler nicht gezeigt.' : `${notListed} weitere Fehler nicht gezeigt.`;
    const last = result.errors[result.errors.length - 1];
    if (!result.checkedToEnd && last && last.line > 0)
        return restUncheckedText;
    return '';
}

// The next step of items; the first of them, for the focus.
function showNextStep() {
    const end = Math.min(shownErrors.length, itemsShown + itemsPerStep);
    const items = [];
    for (; itemsShown < end; ++itemsShown)
        items.push(errorItem(shownErrors[itemsShown], itemsShown + 1));
    list.append(...items);
    moreButton.hidden = itemsShown === shownErrors.length;
    moreButton.textContent = `Weitere Fehler anzeigen (${itemsShown} von ${shownErrors.length} gezeigt)`;
    return items[0];
}

// The focus goes on at the first new item: the button moves down past them.
moreButton.addEventListener('click', () => showNextStep()?.focus());

function errorItem(error, number) {
    const item = itemTemplate.content.firstElementChild.cloneNode(true);
    const part = (name) => item.querySelector(`.${name}`);
    // Ids of their own, for the excerpt's label and description.
    part('error-message').id = `error-${number}-message`;
    part('error-message').textContent = error.message;
    if (error.hint) {
        part('hint').textContent = `Hinweis: ${error.hint}`;
        part('hint').hidden = false;
    }
    if (error.excerpt)
        fillExcerpt(item, error.excerpt, number);
    return item;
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

function fillExcerpt(item, pieces, number) {
    const part = (name) => item.querySelector(`.${name}`);
    part('gutter').textContent = lineNumbers(pieces.startLine, pieces.endLine);
    part('text-before').textContent = pieces.textBefore;
    part('error-text').textContent = withAllBreaks(pieces.errorText);
    part('text-after').textContent = pieces.textAfter;
    const lastLine = Math.max(pieces.startLine, pieces.endLine - 1);
    const caption = part('excerpt-caption');
    caption.id = `error-${number}-caption`;
    caption.textContent = `Auszug aus der Datei, Zeile ${pieces.startLine} bis ${lastLine}; der fehlerhafte Teil ist rot und unterstrichen.`;
    // Reached with Tab, the excerpt names its lines and its error.
    part('code').setAttribute('aria-labelledby', caption.id);
    part('code').setAttribute('aria-describedby', `error-${number}-message`);
    part('excerpt').hidden = false;
}
