#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "games.h"

// The German hints: one sentence for each cause of a failed check, saying
// what was found, with the values from the file, and what was expected. They
// are worked out only once an error has been found.
//
// The rules of their language, the same in every hint:
// - a hint is a sentence and begins with a capital letter; what follows a
//   colon is a sentence of its own and begins with one too;
// - text quoted from the file stands in „ and “, and never holds a straight
//   quote of ours; a character that cannot be seen is named instead
//   („ein geschütztes Leerzeichen (U+00A0)“);
// - counts, places and limits are digits („5 Zahlen“, „auf Platz 3“, „das
//   2. Paar“); „ein“ and „eine“ are articles only.
namespace lvxHints {

// Quoting the file in a sentence.
// Text as a hint shows it, in „ and “: at most maxCharacters characters ("…"
// marks a cut), control characters as visible symbols, ill-formed UTF-8 as
// U+FFFD.
std::string quoted(std::string_view text, std::size_t maxCharacters = 30);
// The character at text[offset]: named where it cannot be seen („ein
// Leerzeichen“, „ein geschütztes Leerzeichen (U+00A0)“), else quoted.
std::string characterAt(std::string_view text, std::size_t offset);
// A text as a hint shows it: its first character named where that cannot be
// seen, else the text quoted.
std::string textAt(std::string_view text);
// A tag as it stands in the file: <name>, its text shortened like quoted().
std::string tag(std::string_view name);
// Whether the two texts are the same but for the case of ASCII letters: a
// name written "Lottotipp" or "UTF-8" as "utf-8".
bool equalIgnoringCase(std::string_view a, std::string_view b);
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
// A file whose first bytes alternate with 00, as UTF-16 without its mark.
std::string utf16WithoutMark(std::string_view firstBytes);
std::string brokenByteOrderMark(std::string_view firstBytes);
// Where the UTF-8 structure breaks. bytes: the start of the sequence, its
// lead byte and the continuation bytes that did follow. declaredEncoding: the
// encoding that the declaration names, when it names one other than UTF-8.
std::string strayByte(unsigned char byte, std::string_view declaredEncoding);
std::string missingContinuation(std::string_view bytes, std::string_view declaredEncoding);
std::string cutCharacter(std::string_view bytes, std::string_view declaredEncoding);
// What a byte is in Windows-1252, when it is a character that can be seen
// and quoted; empty otherwise.
std::string windows1252Character(unsigned char byte);
enum class NulIn { tag, content };
std::string nulByte(NulIn where);
// value: the encoding as the declaration writes it, quotes included.
std::string unsupportedEncoding(std::string_view value);

// The XML declaration: rest is the declaration's text from where the
// expected piece should be, up to its end.
std::string declarationVersionMissing(std::string_view rest);
std::string declarationVersionValue(std::string_view rest);
// afterVersion: from the byte after the version's value on.
std::string declarationAttribute(std::string_view afterVersion);
std::string declarationEnd(std::string_view rest);
std::string declarationMisplaced();

// Tags, comments and the text between them; expected is a tag name as
// compared (with its '/' when closing), alsoExpected the further tags that
// could stand in its place, found the tag's text.
using Tags = std::vector<std::string_view>;
std::string unexpectedElement(std::string_view expected, const Tags& alsoExpected, std::string_view found);
// onlyCase: the names differ in upper and lower case alone.
std::string tagMisspelt(std::string_view expected, std::string_view found, bool onlyCase);
std::string tagWithAttributes(std::string_view expected, std::string_view found);
std::string tagSelfClosing(std::string_view expected, std::string_view found);
std::string closingTagExpected(std::string_view expected, const Tags& alsoExpected, std::string_view found);
// The closing tag of element is missing after its complete value; next is the
// tag that follows instead.
std::string closingTagMissing(std::string_view element, std::string_view value, std::string_view next);
std::string tagNotClosed(std::string_view tagText);
std::string commentNotClosed(std::string_view tagText);
std::string commentBroken(std::string_view found);
std::string commentInContent(std::string_view element, std::string_view before);
std::string cdataInContent(std::string_view element);
std::string textOutsideTags(std::string_view text);
std::string fileEndsEarly();
// The file ends inside the content of element, after before.
std::string fileEndsInContent(std::string_view element, std::string_view before);
std::string contentAfterRoot(std::string_view text);
std::string tagOfOtherGame(std::string_view found, const lvxGames::Game& owner, const lvxGames::Game& file);

// The header.
// The order of the header's elements, as the hints name it.
inline constexpr std::string_view headerElements[] = {"versionsNr", "kundenNr", "spielID",
                                                      "wsArt",      "tnDauer",  "filter"};
std::string headerElementTwice(std::string_view found);
std::string headerElementTooLate(std::string_view found, std::string_view before);
std::string headerElementTooEarly(std::string_view expected, std::string_view found);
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
std::string filterSeparator(std::string_view content, std::size_t offset);
std::string filterCodeLength(std::string_view code);
enum class MissingFilterCode { beforeFirstComma, betweenCommas, afterLastComma };
std::string filterCodeMissing(MissingFilterCode where);
std::string filterTooMany(std::size_t maxCodes);

// The body.
std::string jokerTwice();
std::string jokerMisplaced();
std::string jokerElementTwice(std::string_view found);
std::string jokerMaximumFirst();
std::string ticketEmpty(std::string_view tipTag);
std::string tooManyTips(std::string_view tipTag, int maxTips);
std::string torwetteWithoutToto();
std::string torwetteTwice();
std::string totoAfterTorwette();

// Number lists: the lotto tips, the numbers and the stars of a
// number-and-star tip.
using NumberList = lvxGames::NumberListShape;
std::string tooFewNumbers(const NumberList& list, std::uint32_t found);
std::string tooManyNumbers(const NumberList& list);
std::string numberTooLarge(const NumberList& list, std::string_view number);
// A piece that begins with a digit too large for the list and goes on with
// neither a digit nor a comma.
std::string notATwoDigitNumber(const NumberList& list, std::string_view piece);
// number: 00, or 0 alone.
std::string numberZero(const NumberList& list, std::string_view number);
std::string oneDigitNumber(char digit);
std::string numberTooLong(std::string_view number, char nextDigit);
std::string notANumber(std::string_view text, std::size_t offset);
std::string separatorNotComma(std::string_view number, std::string_view text, std::size_t offset);
std::string blankInList(std::string_view text, std::size_t offset);
std::string numbersNotAscending(std::string_view number, std::string_view previous);
std::string numberRepeated(std::string_view number);
std::string textAfterNumbers(const NumberList& list, std::string_view rest);

// Toto and torwette texts; place counts the symbols from 1, pair the pairs.
std::string totoTooShort(std::size_t length);
std::string totoSymbol(std::size_t place, std::string_view text, std::size_t offset);
std::string totoDashInFirstFive(std::size_t place);
std::string totoTooManyDashes(std::size_t place);
std::string totoTooFewDashes(int dashes);
std::string totoSeparator(std::size_t place, std::string_view text, std::size_t offset);
std::string totoTooLong(std::string_view rest);
std::string torwetteTooShort(std::size_t length);
std::string torwetteSymbol(std::size_t pair, std::string_view text, std::size_t offset);
// A pair with fewer than its 2 symbols before the comma.
std::string torwettePairShort(std::size_t pair, std::size_t symbols);
std::string torwetteSeparator(std::size_t pair, std::string_view text, std::size_t offset);
std::string torwetteTooLong(std::string_view rest);

}  // namespace lvxHints
