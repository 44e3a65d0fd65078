#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The German hints: one sentence for each cause of a failed check, saying
// what was found, with the values from the file, and what was expected. They
// are worked out only once an error has been found.
namespace lvxHints {

// Quoting the file in a sentence.
// Text as a hint shows it, in „ and “: at most maxCharacters characters ("…"
// marks a cut), control characters as visible symbols, ill-formed UTF-8 as
// U+FFFD.
std::string quoted(std::string_view text, std::size_t maxCharacters = 30);
// The character at text[offset], named: "ein Leerzeichen", "ein
// Zeilenumbruch", or quoted.
std::string characterAt(std::string_view text, std::size_t offset);
// A tag as it stands in the file: <name>, its text shortened like quoted().
std::string tag(std::string_view name);
// Bytes in hex, "EF BB 3C".
std::string hexBytes(std::string_view bytes);
// A count with German digit grouping, "4.194.304".
std::string grouped(std::uint64_t number);

// The name and the file.
std::string noFileName();
std::string fileNameEmpty();
std::string fileNameExtension(std::string_view name);
std::string fileNameNoStem();
std::string fileNotFound();
std::string fileIsFolder();
std::string fileNotRegular();
std::string fileNotReadable();
// size: the bytes of the file; 0 when unknown, grewWhileRead when it passed
// the limit while it was read.
std::string fileTooLarge(std::uint64_t size, bool grewWhileRead);
// A hint about a place that the message does not name: "Zeile L, Spalte C: ...".
std::string atPlace(std::uint32_t line, std::uint32_t column, const std::string& hint);
std::string tooManyTickets();

// The encoding.
std::string fileEmpty(bool startsWithEndOfInput);
std::string utf16OrUtf32(std::string_view firstBytes);
std::string brokenByteOrderMark(std::string_view firstBytes);
std::string strayByte(unsigned char byte);
// bytes: the start of the sequence, its lead byte and the continuation bytes
// that did follow.
std::string missingContinuation(std::string_view bytes);
std::string cutCharacter(std::string_view bytes);
enum class NulIn { tag, content };
std::string nulByte(NulIn where);
std::string unsupportedEncoding(std::string_view value);

// The XML declaration; found is the text where the expected piece should be.
std::string declarationVersionMissing(std::string_view found);
std::string declarationVersionValue(std::string_view found);
std::string declarationAttribute(std::string_view found);
std::string declarationEnd(std::string_view found);
std::string declarationMisplaced();

// Tags, comments and the text between them; expected is a tag name as
// compared (with its '/' when closing), found the tag's text.
std::string unexpectedElement(std::string_view expected, std::string_view found);
// onlyCase: the names differ in upper and lower case alone.
std::string tagMisspelt(std::string_view expected, std::string_view found, bool onlyCase);
std::string tagWithAttributes(std::string_view expected, std::string_view found);
std::string closingTagExpected(std::string_view expected, std::string_view found);
std::string tagNotClosed(std::string_view tagText);
std::string commentNotClosed(std::string_view tagText);
std::string commentBroken(std::string_view found);
std::string textOutsideTags(std::string_view text);
std::string fileEndsEarly();
std::string contentAfterRoot(std::string_view text);

// The header.
std::string headerOrder(std::string_view expected, std::string_view found);
std::string versionUnknown(std::string_view versionText);
std::string versionMismatch(std::uint32_t major, int wsArt);
// What a range holds for: " für Toto (wsArt 28)".
std::string forTicketType(int wsArt);
// element: the element's name; range: what is allowed, "1 bis 999999".
std::string valueEmpty(std::string_view element, std::string_view range);
std::string valueNotANumber(std::string_view element, std::string_view content, std::size_t badOffset,
                            std::string_view range);
std::string valueOutOfRange(std::string_view element, std::string_view content, bool tooLarge,
                            std::string_view range);
std::string wsArtFormat(std::string_view content);
std::string wsArtUnknown(std::string_view content);
std::string filterCodeCharacter(std::string_view code, std::size_t badOffset);
std::string filterCodeLength(std::string_view code);
enum class MissingFilterCode { beforeFirstComma, betweenCommas, afterLastComma };
std::string filterCodeMissing(MissingFilterCode where);
std::string filterTooMany(std::size_t maxCodes);

// The body.
std::string jokerTwice();
std::string jokerMisplaced();
std::string ticketEmpty(std::string_view tipTag);
std::string tooManyTips(std::string_view tipTag, int maxTips);
std::string torwetteWithoutToto();
std::string torwetteTwice();
std::string totoAfterTorwette();

// Number lists of count numbers from 01 to maxValue: 6 for lotto tips, 5 for
// the numbers and 2 for the stars of a number-and-star tip.
struct NumberList {
    std::uint32_t count;
    std::uint32_t maxValue;
};
std::string tooFewNumbers(const NumberList& list, std::uint32_t found);
std::string tooManyNumbers(const NumberList& list);
std::string numberTooLarge(const NumberList& list, std::string_view number);
std::string numberZero(const NumberList& list);
std::string oneDigitNumber(char digit);
std::string numberTooLong(std::string_view number, char nextDigit);
std::string notANumber(std::string_view text, std::size_t offset);
std::string separatorNotComma(std::string_view number, std::string_view text, std::size_t offset);
std::string blankInList(std::string_view text, std::size_t offset);
std::string numbersNotAscending(std::string_view number, std::string_view previous);
std::string numberRepeated(std::string_view number);
std::string textAfterNumbers(const NumberList& list, std::string_view rest);

// Toto and torwette texts; place counts the symbols from 1.
std::string totoTooShort(std::size_t length);
std::string totoSymbol(std::size_t place, std::string_view text, std::size_t offset);
std::string totoDashInFirstFive(std::size_t place);
std::string totoTooManyDashes(std::size_t place);
std::string totoTooFewDashes(int dashes);
std::string totoSeparator(std::size_t place, std::string_view text, std::size_t offset);
std::string totoTooLong(std::string_view rest);
std::string torwetteTooShort(std::size_t length);
std::string torwetteSymbol(std::string_view text, std::size_t offset);
std::string torwetteSeparator(std::size_t pair, std::string_view text, std::size_t offset);
std::string torwetteTooLong(std::string_view rest);

}  // namespace lvxHints
