/*
 * Error codes as named string constants, grouped by the stage of the check that reports them: the
 * file name and file, the encoding, the XML declaration, tags and text, the header, the body,
 * number lists, and toto and torwette texts. Parser code stores one of these pointers in a
 * failure's code field, and errorOf in errors.cpp copies it onto the reported Error.
 * meansUnreadable sorts out the codes for which no check ran at all. The list all and the table
 * descriptions both follow the order of the declarations, so a new code needs an entry in each, at
 * the same position.
 */
#pragma once

#include <string_view>

// The cause of every failed check, as a stable code: the same in every
// release, so that scripts and editors may rely on it. Different causes have
// different codes; the same cause has the same code wherever it is found.
namespace lvxCodes {

// The name and the file, before the document is read.
inline constexpr char noFileName[] = "no-file-name";
// The description puts this case as nothing standing between the quotation marks, as opposed to
// noFileName, where no name was given at all.
inline constexpr char fileNameEmpty[] = "file-name-empty";
inline constexpr char fileNameExtension[] = "file-name-extension";
inline constexpr char fileNameNoStem[] = "file-name-no-stem";
inline constexpr char fileNotFound[] = "file-not-found";
inline constexpr char fileIsFolder[] = "file-is-folder";
inline constexpr char fileNotRegular[] = "file-not-regular";
inline constexpr char fileNotReadable[] = "file-not-readable";
// The description gives the limit as 4,194,304 bytes, which is 4 × 1024 × 1024. resultsOf reports
// this code after finishReading throws, as the only error, in place of any found in the content.
inline constexpr char fileTooLarge[] = "file-too-large";

// The causes for which the file could not be read at all: no check took
// place, which callers tell apart from a failed check.
inline bool meansUnreadable(std::string_view code)
{
    // Each comparison turns the constant into a string_view and compares characters, so a code
    // held in any string with the same text matches, not only these pointers. fileTooLarge and the
    // name codes are left out: such a file counts as failing a check, not as unreadable.
    return code == fileNotFound || code == fileIsFolder || code == fileNotRegular || code == fileNotReadable;
}

// The encoding.
inline constexpr char fileEmpty[] = "file-empty";
// Besides files with a mark, reconsiderNulByte in content_end.cpp gives this code to a NUL byte in
// a file whose first four bytes read non-zero, zero, non-zero, zero, such as "<\0?\0".
inline constexpr char utf16OrUtf32[] = "utf16-or-utf32";
inline constexpr char brokenByteOrderMark[] = "broken-byte-order-mark";
// errorOf replaces the hint of an error with this code by encodingHint(), whatever hint the
// failure carried.
inline constexpr char invalidUtf8[] = "invalid-utf8";
// errorOf passes each error with this code to reconsiderNulByte, which may turn it into
// utf16OrUtf32.
inline constexpr char nulByte[] = "nul-byte";
inline constexpr char unsupportedEncoding[] = "unsupported-encoding";

// The XML declaration.
inline constexpr char declarationVersionMissing[] = "declaration-version-missing";
// The only version accepted is 1.0.
inline constexpr char declarationVersionValue[] = "declaration-version-value";
inline constexpr char declarationAttribute[] = "declaration-attribute";
// Reported after encoding= has been read; declarationAttribute covers what follows the version.
inline constexpr char declarationEnd[] = "declaration-end";
inline constexpr char declarationMisplaced[] = "declaration-misplaced";

// Tags, comments and the text between them.
inline constexpr char unexpectedElement[] = "unexpected-element";
// A difference in case alone counts as misspelt.
inline constexpr char tagMisspelt[] = "tag-misspelt";
inline constexpr char tagWithAttributes[] = "tag-with-attributes";
inline constexpr char tagSelfClosing[] = "tag-self-closing";
// The game is the one that wsArt names in the header.
inline constexpr char tagOfOtherGame[] = "tag-of-other-game";
// decideContentEnd also gives this code when a value that passes without its trailing white space
// is followed by a tag other than its closing tag. For <zahl>5 </x>, the first tag after the blank
// is "/x", which differs from "/zahl".
inline constexpr char closingTagExpected[] = "closing-tag-expected";
inline constexpr char tagNotClosed[] = "tag-not-closed";
inline constexpr char commentNotClosed[] = "comment-not-closed";
inline constexpr char commentBroken[] = "comment-broken";
// Set by decideContentEnd only where the content stops at "<!--" and text, not a tag, follows the
// comment, so the comment splits one value in two.
inline constexpr char commentInContent[] = "comment-in-content";
// Set by decideContentEnd when the text right after the failed content starts with "<![CDATA[".
inline constexpr char cdataInContent[] = "cdata-in-content";
inline constexpr char textOutsideTags[] = "text-outside-tags";
// noteContentEnd gives this code when the reader reached the file's limit at the end of a failed
// content, without looking further.
inline constexpr char fileEndsEarly[] = "file-ends-early";
// parseBody throws it for any byte but white space after </qarn>. When that byte is '<', the
// message is the element message, otherwise the unclosed-tag message.
inline constexpr char contentAfterRoot[] = "content-after-root";

// The header.
inline constexpr char headerOrder[] = "header-order";
// Versions 3 and 4 are known; versionMismatch is for a known version that does not fit wsArt.
inline constexpr char versionUnknown[] = "version-unknown";
inline constexpr char versionMismatch[] = "version-mismatch";
inline constexpr char valueEmpty[] = "value-empty";
inline constexpr char valueNotANumber[] = "value-not-a-number";
inline constexpr char valueOutOfRange[] = "value-out-of-range";
// wsArt must be exactly two digits, checked before the value itself; wsArtUnknown is for two
// digits other than 17, 28 or 34.
inline constexpr char wsArtFormat[] = "wsart-format";
inline constexpr char wsArtUnknown[] = "wsart-unknown";
inline constexpr char filterCodeCharacter[] = "filter-code-character";
inline constexpr char filterSeparator[] = "filter-separator";
// Each filter code has four characters, digits or A to Z; at most 20 codes are allowed.
inline constexpr char filterCodeLength[] = "filter-code-length";
// An empty code before, between or after commas, as in ",ABCD" or "AB12,,CD34".
inline constexpr char filterCodeMissing[] = "filter-code-missing";
inline constexpr char filterTooMany[] = "filter-too-many";

// The body: the joker block, the tickets and their number.
inline constexpr char jokerTwice[] = "joker-twice";
inline constexpr char jokerMisplaced[] = "joker-misplaced";
// The joker block may only stand before the first ticket, which parseBody reads it ahead of.
inline constexpr char jokerOrder[] = "joker-order";
// parseBody throws this as soon as the opening tag of ticket number maxTickets + 1 is read. Faulty
// tickets are counted too, and the description gives the limit as 1000.
inline constexpr char tooManyTickets[] = "too-many-tickets";
inline constexpr char ticketEmpty[] = "ticket-empty";
inline constexpr char tooManyTips[] = "too-many-tips";
inline constexpr char torwetteWithoutToto[] = "torwette-without-toto";
inline constexpr char torwetteTwice[] = "torwette-twice";
inline constexpr char totoAfterTorwette[] = "toto-after-torwette";

// Number lists: lotto tips, numbers and stars.
inline constexpr char tooFewNumbers[] = "too-few-numbers";
inline constexpr char tooManyNumbers[] = "too-many-numbers";
inline constexpr char numberTooLarge[] = "number-too-large";
// Both "00" and "0" are refused; a "7" is oneDigitNumber, and "123" is numberTooLong.
inline constexpr char numberZero[] = "number-zero";
inline constexpr char oneDigitNumber[] = "one-digit-number";
inline constexpr char numberTooLong[] = "number-too-long";
inline constexpr char notANumber[] = "not-a-number";
inline constexpr char separatorNotComma[] = "separator-not-comma";
// White space inside a list is its own cause; white space only at the end of a content is handled
// by judgeContent and noteContentEnd.
inline constexpr char blankInList[] = "blank-in-list";
inline constexpr char numbersNotAscending[] = "numbers-not-ascending";
inline constexpr char numberRepeated[] = "number-repeated";
inline constexpr char textAfterNumbers[] = "text-after-numbers";

// Toto and torwette texts.
inline constexpr char totoTooShort[] = "toto-too-short";
// The toto symbols are 1, 2, X and -. A toto tip has 18 characters with exactly five dashes, none
// of them in the first five places.
inline constexpr char totoSymbol[] = "toto-symbol";
inline constexpr char totoDashInFirstFive[] = "toto-dash-in-first-five";
inline constexpr char totoTooManyDashes[] = "toto-too-many-dashes";
inline constexpr char totoTooFewDashes[] = "toto-too-few-dashes";
inline constexpr char totoSeparator[] = "toto-separator";
inline constexpr char totoTooLong[] = "toto-too-long";
inline constexpr char torwetteTooShort[] = "torwette-too-short";
// Torwette symbols are 0, 1, 2 and +. A torwette tip has exactly five pairs of at least two
// characters each, separated by commas.
inline constexpr char torwetteSymbol[] = "torwette-symbol";
inline constexpr char torwettePairShort[] = "torwette-pair-short";
inline constexpr char torwetteSeparator[] = "torwette-separator";
inline constexpr char torwetteTooLong[] = "torwette-too-long";

// Every code, in the order above.
inline constexpr const char* all[] = {
    noFileName, fileNameEmpty, fileNameExtension, fileNameNoStem, fileNotFound, fileIsFolder,
    fileNotRegular, fileNotReadable, fileTooLarge,
    fileEmpty, utf16OrUtf32, brokenByteOrderMark, invalidUtf8, nulByte, unsupportedEncoding,
    declarationVersionMissing, declarationVersionValue, declarationAttribute, declarationEnd,
    declarationMisplaced,
    unexpectedElement, tagMisspelt, tagWithAttributes, tagSelfClosing, tagOfOtherGame, closingTagExpected,
    tagNotClosed, commentNotClosed, commentBroken, commentInContent, cdataInContent, textOutsideTags,
    fileEndsEarly, contentAfterRoot,
    headerOrder, versionUnknown, versionMismatch, valueEmpty, valueNotANumber, valueOutOfRange,
    wsArtFormat, wsArtUnknown, filterCodeCharacter, filterSeparator, filterCodeLength, filterCodeMissing,
    filterTooMany,
    jokerTwice, jokerMisplaced, jokerOrder, tooManyTickets, ticketEmpty, tooManyTips, torwetteWithoutToto,
    torwetteTwice, totoAfterTorwette,
    tooFewNumbers, tooManyNumbers, numberTooLarge, numberZero, oneDigitNumber, numberTooLong,
    notANumber, separatorNotComma, blankInList, numbersNotAscending, numberRepeated, textAfterNumbers,
    totoTooShort, totoSymbol, totoDashInFirstFive, totoTooManyDashes, totoTooFewDashes, totoSeparator,
    totoTooLong, torwetteTooShort, torwetteSymbol, torwettePairShort, torwetteSeparator, torwetteTooLong,
};

// What each code stands for, in one short German sentence: the rules of a
// SARIF log and the man page's list of the codes say it. Every code of all,
// in its order.
struct Description {
    // Points at the constant itself, so a code and its description can be matched by comparing
    // pointers or text.
    const char* code;
    // One short German sentence, written for the SARIF rules and the man page's list of codes.
    const char* text;
};
// descriptions[i].code is meant to equal all[i]: both start with noFileName and end with
// torwetteTooLong, so a code added to one list and not the other shifts every entry after it.
inline constexpr Description descriptions[] = {
    {noFileName, "Es wurde kein Dateiname angegeben."},
    {fileNameEmpty, "Zwischen den Anführungszeichen steht kein Name."},
    {fileNameExtension, "Der Name endet nicht genau auf .lvx."},
    {fileNameNoStem, "Der Name besteht nur aus .lvx."},
    {fileNotFound, "Unter dem Namen gibt es keine Datei."},
    {fileIsFolder, "Der Name bezeichnet einen Ordner."},
    {fileNotRegular, "Der Name bezeichnet ein Gerät, eine Pipe oder Ähnliches."},
    {fileNotReadable, "Die Datei lässt sich nicht lesen."},
    {fileTooLarge, "Die Datei ist größer als 4.194.304 Bytes."},
    {fileEmpty, "Die Datei ist leer."},
    {utf16OrUtf32, "Die Datei ist in UTF-16 oder UTF-32 geschrieben, mit oder ohne Markierung."},
    {brokenByteOrderMark, "Die UTF-8-Markierung am Anfang ist unvollständig."},
    {invalidUtf8, "Die Datei enthält Bytes, die kein UTF-8 sind."},
    {nulByte, "In einem Tag oder Inhalt steht ein Nullbyte."},
    {unsupportedEncoding, "Die Deklaration nennt eine andere Kodierung als UTF-8 oder ASCII."},
    {declarationVersionMissing, "In der Deklaration fehlt version=."},
    {declarationVersionValue, "Die Version der Deklaration ist nicht 1.0."},
    {declarationAttribute, "Nach der Version steht weder encoding= noch das Ende ?>."},
    {declarationEnd, "Nach der Kodierung fehlt das Ende ?>."},
    {declarationMisplaced, "Die Deklaration steht nicht am Anfang der Datei."},
    {unexpectedElement, "An der Stelle steht ein anderes Element als erwartet."},
    {tagMisspelt, "Ein Tag ist falsch geschrieben, auch nur in Groß- und Kleinschreibung."},
    {tagWithAttributes, "Ein Tag trägt Attribute oder ein Leerzeichen vor >."},
    {tagSelfClosing, "Ein Element ist als leeres Tag geschrieben, etwa <lottoTipp/>."},
    {tagOfOtherGame, "Ein Element gehört zu einem anderen Spiel, als wsArt nennt."},
    {closingTagExpected,
     "Ein schließendes Tag fehlt oder ist ein anderes, auch nach einem vollständigen Wert am Zeilenende."},
    {tagNotClosed, "Die Datei endet in einem Tag."},
    {commentNotClosed, "Die Datei endet in einem Kommentar."},
    {commentBroken, "Ein Kommentar enthält ein >."},
    {commentInContent, "Ein Kommentar steht mitten im Inhalt eines Elements."},
    {cdataInContent, "Der Inhalt eines Elements steht in einem CDATA-Abschnitt."},
    {textOutsideTags, "Zwischen zwei Tags steht Text."},
    {fileEndsEarly, "Die Datei endet vor </qarn>, auch mitten im Inhalt eines Elements."},
    {contentAfterRoot, "Nach </qarn> steht noch etwas."},
    {headerOrder, "Die Elemente des Kopfes stehen in falscher Reihenfolge, oder eines steht doppelt."},
    {versionUnknown, "Die Versionsnummer ist weder 3 noch 4."},
    {versionMismatch, "Die Version passt nicht zu wsArt."},
    {valueEmpty, "Ein Zahlenelement ist leer."},
    {valueNotANumber, "Ein Zahlenelement enthält andere Zeichen als Ziffern."},
    {valueOutOfRange, "Ein Zahlenelement liegt außerhalb seines Bereichs."},
    {wsArtFormat, "wsArt besteht nicht aus genau 2 Ziffern."},
    {wsArtUnknown, "wsArt ist nicht 17, 28 oder 34."},
    {filterCodeCharacter, "Ein Filtercode enthält ein Zeichen außer Ziffern und A bis Z."},
    {filterSeparator, "Die Filtercodes sind nicht durch Kommas getrennt, etwa durch ;."},
    {filterCodeLength, "Ein Filtercode hat nicht 4 Zeichen."},
    {filterCodeMissing, "Vor, zwischen oder nach Kommas fehlt ein Filtercode."},
    {filterTooMany, "Der Filter nennt mehr als 20 Codes."},
    {jokerTwice, "Der Block joker steht doppelt."},
    {jokerMisplaced, "Der Block joker steht nach einem Schein."},
    {jokerOrder, "Im Block joker steht maximaleJokerAnzahl vorn, oder ein Element steht doppelt."},
    {tooManyTickets, "Die Datei hat mehr als 1000 Scheine."},
    {ticketEmpty, "Ein Schein enthält keinen Tipp."},
    {tooManyTips, "Ein Schein enthält zu viele Tipps."},
    {torwetteWithoutToto, "Vor einem Torwette-Tipp steht kein Toto-Tipp."},
    {torwetteTwice, "Ein Schein enthält mehr als einen Torwette-Tipp."},
    {totoAfterTorwette, "Ein Toto-Tipp steht nach dem Torwette-Tipp."},
    {tooFewNumbers, "Eine Zahlenliste hat zu wenige Zahlen."},
    {tooManyNumbers, "Eine Zahlenliste hat zu viele Zahlen."},
    {numberTooLarge, "Eine Zahl ist größer als erlaubt."},
    {numberZero, "Eine Zahl ist 00 oder 0."},
    {oneDigitNumber, "Eine Zahl unter 10 steht ohne führende Null."},
    {numberTooLong, "Eine Zahl hat mehr als 2 Ziffern."},
    {notANumber, "Wo eine Ziffer stehen muss, steht ein anderes Zeichen."},
    {separatorNotComma, "Zwischen zwei Zahlen steht kein Komma."},
    {blankInList, "In einer Zahlenliste steht ein Leerzeichen oder ein Zeilenumbruch."},
    {numbersNotAscending, "Die Zahlen eines Tipps steigen nicht auf."},
    {numberRepeated, "Eine Zahl steht doppelt."},
    {textAfterNumbers, "Nach der letzten Zahl steht noch etwas."},
    {totoTooShort, "Ein Toto-Tipp hat weniger als 18 Zeichen."},
    {totoSymbol, "Ein Toto-Zeichen ist nicht 1, 2, X oder -."},
    {totoDashInFirstFive, "Auf den Plätzen 1 bis 5 eines Toto-Tipps steht ein Strich."},
    {totoTooManyDashes, "Ein Toto-Tipp hat mehr als 5 Striche."},
    {totoTooFewDashes, "Ein Toto-Tipp hat weniger als 5 Striche."},
    {totoSeparator, "Zwischen zwei Toto-Zeichen steht kein Komma."},
    {totoTooLong, "Ein Toto-Tipp hat mehr als 18 Zeichen."},
    {torwetteTooShort, "Ein Torwette-Tipp hat weniger als 5 Paare."},
    {torwetteSymbol, "Ein Torwette-Zeichen ist nicht 0, 1, 2 oder +."},
    {torwettePairShort, "Ein Paar des Torwette-Tipps hat weniger als 2 Zeichen."},
    {torwetteSeparator, "Zwischen zwei Torwette-Paaren steht kein Komma."},
    {torwetteTooLong, "Ein Torwette-Tipp hat mehr als 5 Paare."},
};

}  // namespace lvxCodes
