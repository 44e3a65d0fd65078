#pragma once

#include <string_view>

// The cause of every failed check, as a stable code: the same in every
// release, so that scripts and editors may rely on it. Different causes have
// different codes; the same cause has the same code wherever it is found.
namespace lvxCodes {

// The name and the file, before the document is read.
inline constexpr char noFileName[] = "no-file-name";
inline constexpr char fileNameEmpty[] = "file-name-empty";
inline constexpr char fileNameExtension[] = "file-name-extension";
inline constexpr char fileNameNoStem[] = "file-name-no-stem";
inline constexpr char fileNotFound[] = "file-not-found";
inline constexpr char fileIsFolder[] = "file-is-folder";
inline constexpr char fileNotRegular[] = "file-not-regular";
inline constexpr char fileNotReadable[] = "file-not-readable";
inline constexpr char fileTooLarge[] = "file-too-large";

// The causes for which the file could not be read at all: no check took
// place, which callers tell apart from a failed check.
inline bool meansUnreadable(std::string_view code)
{
    return code == fileNotFound || code == fileIsFolder || code == fileNotRegular || code == fileNotReadable;
}

// The encoding.
inline constexpr char fileEmpty[] = "file-empty";
inline constexpr char utf16OrUtf32[] = "utf16-or-utf32";
inline constexpr char brokenByteOrderMark[] = "broken-byte-order-mark";
inline constexpr char invalidUtf8[] = "invalid-utf8";
inline constexpr char nulByte[] = "nul-byte";
inline constexpr char unsupportedEncoding[] = "unsupported-encoding";

// The XML declaration.
inline constexpr char declarationVersionMissing[] = "declaration-version-missing";
inline constexpr char declarationVersionValue[] = "declaration-version-value";
inline constexpr char declarationAttribute[] = "declaration-attribute";
inline constexpr char declarationEnd[] = "declaration-end";
inline constexpr char declarationMisplaced[] = "declaration-misplaced";

// Tags, comments and the text between them.
inline constexpr char unexpectedElement[] = "unexpected-element";
inline constexpr char tagMisspelt[] = "tag-misspelt";
inline constexpr char tagWithAttributes[] = "tag-with-attributes";
inline constexpr char tagSelfClosing[] = "tag-self-closing";
inline constexpr char tagOfOtherGame[] = "tag-of-other-game";
inline constexpr char closingTagExpected[] = "closing-tag-expected";
inline constexpr char tagNotClosed[] = "tag-not-closed";
inline constexpr char commentNotClosed[] = "comment-not-closed";
inline constexpr char commentBroken[] = "comment-broken";
inline constexpr char commentInContent[] = "comment-in-content";
inline constexpr char cdataInContent[] = "cdata-in-content";
inline constexpr char textOutsideTags[] = "text-outside-tags";
inline constexpr char fileEndsEarly[] = "file-ends-early";
inline constexpr char contentAfterRoot[] = "content-after-root";

// The header.
inline constexpr char headerOrder[] = "header-order";
inline constexpr char versionUnknown[] = "version-unknown";
inline constexpr char versionMismatch[] = "version-mismatch";
inline constexpr char valueEmpty[] = "value-empty";
inline constexpr char valueNotANumber[] = "value-not-a-number";
inline constexpr char valueOutOfRange[] = "value-out-of-range";
inline constexpr char wsArtFormat[] = "wsart-format";
inline constexpr char wsArtUnknown[] = "wsart-unknown";
inline constexpr char filterCodeCharacter[] = "filter-code-character";
inline constexpr char filterSeparator[] = "filter-separator";
inline constexpr char filterCodeLength[] = "filter-code-length";
inline constexpr char filterCodeMissing[] = "filter-code-missing";
inline constexpr char filterTooMany[] = "filter-too-many";

// The body: the joker block, the tickets and their number.
inline constexpr char jokerTwice[] = "joker-twice";
inline constexpr char jokerMisplaced[] = "joker-misplaced";
inline constexpr char jokerOrder[] = "joker-order";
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
inline constexpr char numberZero[] = "number-zero";
inline constexpr char oneDigitNumber[] = "one-digit-number";
inline constexpr char numberTooLong[] = "number-too-long";
inline constexpr char notANumber[] = "not-a-number";
inline constexpr char separatorNotComma[] = "separator-not-comma";
inline constexpr char blankInList[] = "blank-in-list";
inline constexpr char numbersNotAscending[] = "numbers-not-ascending";
inline constexpr char numberRepeated[] = "number-repeated";
inline constexpr char textAfterNumbers[] = "text-after-numbers";

// Toto and torwette texts.
inline constexpr char totoTooShort[] = "toto-too-short";
inline constexpr char totoSymbol[] = "toto-symbol";
inline constexpr char totoDashInFirstFive[] = "toto-dash-in-first-five";
inline constexpr char totoTooManyDashes[] = "toto-too-many-dashes";
inline constexpr char totoTooFewDashes[] = "toto-too-few-dashes";
inline constexpr char totoSeparator[] = "toto-separator";
inline constexpr char totoTooLong[] = "toto-too-long";
inline constexpr char torwetteTooShort[] = "torwette-too-short";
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

}  // namespace lvxCodes
