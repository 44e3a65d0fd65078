// Every cause of a failed check has a stable code and a German hint that
// names what was found, with the values from the file, and what was
// expected. Each row is a small file that shows one cause; the facts are
// pieces the hint must hold. The last test makes sure that no code exists
// that no fixture produces.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "error_codes.h"
#include "lvx_parser.h"
#include "test_files.h"

using namespace lvxtest;

namespace {

// One fixture: a small document that shows one cause, the code it must get and pieces its hint
// must contain.
struct Case {
    // Passed to SCOPED_TRACE, so a failure names the case.
    const char* reason;
    // The bytes of the file; strings built with an explicit length keep the NUL bytes that a plain
    // literal would end at.
    std::string document;
    const char* code;
    // Substrings, each of which must appear somewhere in the hint, in any order.
    std::vector<std::string> facts;
    std::vector<std::string> absent = {};  // what the hint must not say: it would send the reader astray
};

using Codes = std::set<std::string>;

// The code and the hint; the codes that the fixtures do produce are collected.
void expectReason(const Result& result, const char* code, const std::vector<std::string>& facts, Codes& produced,
                  const std::vector<std::string>& absent = {})
{
    // The code is compared by content; on a mismatch the hint is printed to show what the check
    // found instead.
    EXPECT_EQ(code, result.code) << result.hint;
    EXPECT_FALSE(result.hint.empty());
    // checkUnreadableFile depends on this when it splits a child's report at its first line break.
    EXPECT_EQ(std::string::npos, result.hint.find('\n')) << "a hint is one line: " << result.hint;
    for (const std::string& fact : facts)
        EXPECT_NE(std::string::npos, result.hint.find(fact)) << "\"" << fact << "\" not in: " << result.hint;
    for (const std::string& wrong : absent)
        EXPECT_EQ(std::string::npos, result.hint.find(wrong)) << "\"" << wrong << "\" in: " << result.hint;
    // A code counts as produced only when this fixture actually got it, so a fixture that ends in
    // another code does not cover the expected one.
    if (result.code == code)
        produced.insert(code);
}

// Each document checked from a file and from memory, with the same code and hint.
void checkCases(const std::vector<Case>& cases, Codes& produced)
{
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        // The file result is the one measured against the expectations; the memory result must
        // match it exactly.
        const Result fromFile = checkFile(row.document);
        expectReason(fromFile, row.code, row.facts, produced, row.absent);
        const Result fromMemory = checkMemory(row.document);
        EXPECT_EQ(fromFile.code, fromMemory.code);
        EXPECT_EQ(fromFile.hint, fromMemory.hint);
    }
}

// Correct tips of each game, built from the shared good values; tipp holds the numbers and the
// stars inside one <tipp>.
const std::string lotto = "<lottoTipp>" + goodLotto + "</lottoTipp>";
const std::string toto = "<totoTipp>" + goodToto + "</totoTipp>";
const std::string tor = "<torwetteTipp>" + goodTorwette + "</torwetteTipp>";
const std::string tipp = "<tipp><emTippZahl>" + goodNumbers + "</emTippZahl><emTippStern>" + goodStars +
                         "</emTippStern></tipp>";
// The header for version 3 and wsArt 17, the lotto file.
const std::string lottoHeader = header("3", "17");

std::string withHeaderElement(const std::string& element)
{
    // Puts one header element between versionsNr and wsArt and completes a correct lotto file
    // around it, so only that element can be wrong.
    return "<qarn><versionsNr>3</versionsNr>" + element + "<wsArt>17</wsArt><schein>" + lotto + "</schein></qarn>";
}

std::string afterWsArt(const std::string& wsArt, const std::string& element)
{
    // Picks the version and the tip from wsArt: "28" gives version 3 and a toto tip, "34" version
    // 4 and a tipp, any other value version 3 and a lotto tip.
    return header(wsArt == "28" ? "3" : wsArt == "34" ? "4" : "3", wsArt) + element + "<schein>" +
           (wsArt == "28" ? toto : wsArt == "34" ? tipp : lotto) + "</schein></qarn>";
}

std::string withJoker(const std::string& inside)
{
    // A lotto file with a joker block between header and ticket; inside is the block's content.
    return lottoHeader + "<joker>" + inside + "</joker><schein>" + lotto + "</schein></qarn>";
}

// Returns count codes joined by commas, starting at "AB10", each two capitals and two digits;
// filterCodes(21) runs from "AB10" to "AB30", one more than the 20 the hint names, and 0 gives "".
std::string filterCodes(int count)
{
    std::string codes;
    for (int i = 0; i < count; ++i)
        codes += (i == 0 ? "" : ",") + std::string("AB") + std::to_string(10 + i);
    return codes;
}

// 1001 tickets, one a line after the two header lines: the 1001st stands in
// line 1003.
std::string thousandAndOneTickets()
{
    std::string text = "<qarn><versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n";
    for (int i = 0; i < 1001; ++i)
        text += "<schein>" + lotto + "</schein>\n";
    return text + "</qarn>\n";
}

// Cases about the bytes of the file: empty input, byte-order marks, UTF-16, bytes that are no
// UTF-8, NUL bytes and the declared encoding.
std::vector<Case> theEncodingAndTheFirstBytesCases()
{
    // Places are counted in bytes from 1: "<qarn><version" is 14 bytes, so the NUL in the tag case
    // stands in column 15; the UTF-16 mark case keeps its 6 bytes by the explicit length.
    return {
        {"an empty file", "", lvxCodes::fileEmpty, {"leer"}},
        {"the end-of-input byte first", "\x1A<qarn>", lvxCodes::fileEmpty, {"1A"}},
        {"a UTF-16 byte-order mark", std::string("\xFF\xFE<\0q\0", 6), lvxCodes::utf16OrUtf32, {"FF FE"}},
        {"UTF-16 without a mark", std::string("\0<\0q", 4), lvxCodes::utf16OrUtf32, {"00"}},
        {"a UTF-8 mark cut short", "\xEF\xBB<qarn>", lvxCodes::brokenByteOrderMark, {"EF BB 3C", "EF BB BF"}},
        {"a file that ends inside the mark", "\xEF\xBB", lvxCodes::brokenByteOrderMark, {"EF BB", "mitten"}},
        {"a Windows-1252 byte is named as the letter it is there", lottoTip("01,02,03,04,05,06") + "\xFC\n",
         lvxCodes::invalidUtf8, {"Zeile 2, Spalte 1", "Das Byte FC", "in Windows-1252 ist FC „ü“", "als UTF-8"}},
        {"a Windows-1252 letter where a sequence needed its continuation", lottoTip("01,02,03,04,05,06") + "\xE4r\n",
         lvxCodes::invalidUtf8, {"Das Byte E4", "Folgebyte", "„ä“"}},
        {"a declaration that names another encoding, with such a byte",
         "<?xml version='1.0' encoding='ISO-8859-1'?>\n<qarn>\xE4</qarn>", lvxCodes::invalidUtf8,
         {"Zeile 2, Spalte 7", "„ä“", "„ISO-8859-1“", "als UTF-8"}},
        {"a byte that is no letter in Windows-1252 is not named", lottoTip("01,02,03,04,05,06") + "\x81\n",
         lvxCodes::invalidUtf8, {"Das Byte 81"}, {"Windows-1252"}},
        {"the place counts lines, CR LF as one", "<qarn>\r\n\r\n<wsArt>\xE4</wsArt>", lvxCodes::invalidUtf8,
         {"Zeile 3, Spalte 8", "E4"}},
        {"a lead byte without its continuation", smallestLotto + "\xC3(", lvxCodes::invalidUtf8,
         {"Zeile 9, Spalte 1", "C3", "Folgebyte"}},
        {"a character cut off by the end of the file", smallestLotto + "\xE2\x82", lvxCodes::invalidUtf8,
         {"Zeile 9, Spalte 1", "E2 82", "mitten"}},
        {"a broken byte after an error in the content is the answer",
         lottoTip("01,02,03,04,05,46") + "\xFF", lvxCodes::invalidUtf8, {"Das Byte FF"}},
        {"UTF-16 without its mark: every second byte 00", std::string("<\0q\0a\0r\0n\0>\0", 12),
         lvxCodes::utf16OrUtf32, {"3C 00 71 00", "UTF-16 ohne Markierung"}, {"Nullbyte"}},
        {"a NUL byte inside a tag", std::string("<qarn><version\0sNr>", 19), lvxCodes::nulByte,
         {"Zeile 1, Spalte 15", "Tag", "00"}},
        {"a NUL byte inside a content", lottoHeader + std::string("<schein><lottoTipp>0\0", 21),
         lvxCodes::nulByte, {"Zeile 1, Spalte 70", "Inhalt"}},
        {"an encoding that is not supported, in a file that is UTF-8", "<?xml version='1.0' encoding='ISO-8859-1'?><qarn>",
         lvxCodes::unsupportedEncoding, {"„ISO-8859-1“", "als UTF-8 lesbar", "Nennen Sie in der Deklaration UTF-8"},
         {"'"}},
        {"UTF-8 in mixed case", "<?xml version='1.0' encoding='Utf-8'?><qarn>", lvxCodes::unsupportedEncoding,
         {"„Utf-8“", "ganz groß oder ganz klein"}},
        {"an encoding without quotes", "<?xml version='1.0' encoding=UTF-8 ?><qarn>", lvxCodes::unsupportedEncoding,
         {"ohne Anführungszeichen"}},
    };
}

std::vector<Case> theDeclarationCases()
{
    // Each document breaks its XML declaration in one place and ends after <qarn>, as the expected
    // answer lies in the declaration.
    return {
        {"two blanks before version", "<?xml  version='1.0'?><qarn>", lvxCodes::declarationVersionMissing,
         {"ein Leerzeichen zu viel", "version="}},
        {"another attribute first", "<?xml encoding='UTF-8' version='1.0'?><qarn>",
         lvxCodes::declarationVersionMissing, {"das Attribut „encoding“"}},
        {"version 1.1: the value, not its quotes", "<?xml version='1.1'?><qarn>", lvxCodes::declarationVersionValue,
         {"„1.1“", "'1.0'"}, {"„'"}},
        {"a version between two kinds of quotes", "<?xml version='1.0\"?><qarn>", lvxCodes::declarationVersionValue,
         {"beginnt mit einem Apostroph und endet mit einem Anführungszeichen"}},
        {"standalone instead of encoding, named whole", "<?xml version='1.0' standalone='yes'?><qarn>",
         lvxCodes::declarationAttribute, {"das Attribut „standalone“", "encoding="}, {"„standalone='"}},
        {"no blank before encoding", "<?xml version='1.0'encoding='UTF-8'?><qarn>", lvxCodes::declarationAttribute,
         {"fehlt ein Leerzeichen"}},
        {"no question mark and no encoding", "<?xml version='1.0'><qarn>", lvxCodes::declarationAttribute,
         {"ohne „?“"}},
        {"something after the encoding", "<?xml version='1.0' encoding='UTF-8' standalone='yes'?><qarn>",
         lvxCodes::declarationEnd, {"das Attribut „standalone“", "?>"}},
        {"two blanks after the encoding", "<?xml version='1.0' encoding='UTF-8'  ?><qarn>", lvxCodes::declarationEnd,
         {"ein Leerzeichen zu viel"}},
        {"a declaration after a blank", " <?xml version='1.0'?><qarn>", lvxCodes::declarationMisplaced,
         {"am Anfang"}},
    };
}

std::vector<Case> tagsCommentsAndTheTextBetweenThemCases()
{
    // A correct header and first ticket, so a later faulty ticket is read after one that passed.
    const std::string secondTicket = lottoHeader + "<schein>" + lotto + "</schein>";
    // Several rows use absent to keep a cause from being reported as a neighbouring one, e.g. a
    // blank before '>' must not be called a misspelling.
    return {
        {"versionsNr forgotten", "<qarn><wsArt>17</wsArt>", lvxCodes::unexpectedElement,
         {"Erwartet wird <versionsNr>, gefunden wurde <wsArt>."}},
        {"another root", "<tipps><versionsNr>3</versionsNr>", lvxCodes::unexpectedElement, {"<qarn>", "<tipps>"}},
        {"a tip tag in the wrong case", lottoDoc("<LottoTipp>" + goodLotto + "</LottoTipp>"), lvxCodes::tagMisspelt,
         {"<lottoTipp>", "<LottoTipp>", "Groß- und Kleinschreibung"}},
        {"a second tip in the wrong case: read against a further tip, not only </schein>",
         lottoDoc(lotto + "<LottoTipp>" + goodLotto + "</LottoTipp>"), lvxCodes::tagMisspelt,
         {"Erwartet wird <lottoTipp>, gefunden wurde <LottoTipp>", "Groß- und Kleinschreibung"}, {"</schein>"}},
        {"a closing tag with a letter missing", lottoDoc("<lottoTipp>" + goodLotto + "</lottoTip>"),
         lvxCodes::tagMisspelt, {"</lottoTipp>", "</lottoTip>", "falsch geschrieben"}},
        {"an attribute", lottoHeader + "<schein nr=\"1\">" + lotto + "</schein></qarn>",
         lvxCodes::tagWithAttributes, {"<schein nr=\"1\">", "trägt Attribute", "<schein>"}},
        {"an attribute on a later ticket: read against a further ticket, not as the end of the file",
         secondTicket + "<schein nr=\"2\">" + lotto + "</schein></qarn>", lvxCodes::tagWithAttributes,
         {"<schein nr=\"2\">", "trägt Attribute", "<schein>"}, {"</qarn>"}},
        {"a blank before '>' is no misspelling", lottoHeader + "<schein >" + lotto + "</schein></qarn>",
         lvxCodes::tagWithAttributes, {"ein Leerzeichen vor „>“", "<schein>"}, {"falsch geschrieben", "Attribute"}},
        {"a self-closing tip is no misspelling", lottoDoc("<lottoTipp/>"), lvxCodes::tagSelfClosing,
         {"<lottoTipp/>", "leeres Element", "</lottoTipp>"}, {"falsch geschrieben"}},
        {"a self-closing later ticket", secondTicket + "<schein/></qarn>", lvxCodes::tagSelfClosing, {"<schein/>"}},
        {"a tip of another game is no misspelling",
         header("3", "17") + "<schein><totoTipp>" + goodToto + "</totoTipp></schein></qarn>", lvxCodes::tagOfOtherGame,
         {"<totoTipp>", "Toto (wsArt 28)", "17 (Lotto)", "<lottoTipp>"}, {"falsch geschrieben"}},
        {"a star tip in a toto file", totoDoc(toto + tipp), lvxCodes::tagOfOtherGame,
         {"<tipp>", "Zahlen und Sterne (wsArt 34)", "28 (Toto)"}},
        {"a tip not closed before the next", lottoDoc("<lottoTipp>" + goodLotto + lotto),
         lvxCodes::closingTagExpected, {"</lottoTipp>", "<lottoTipp>", "nicht geschlossen"}},
        {"a complete tip not closed at the end of its line: no line break to remove",
         lottoDoc("<lottoTipp>" + goodLotto + "\n" + lotto), lvxCodes::closingTagExpected,
         {"Nach „03,11,17,28,40,45“ fehlt </lottoTipp>", "es folgt schon <lottoTipp>"}, {"Zeilenumbruch"}},
        {"a blank before the closing tag is a blank", lottoDoc("<lottoTipp>" + goodLotto + " </lottoTipp>"),
         lvxCodes::blankInList, {"ein Leerzeichen"}, {"fehlt"}},
        {"a ticket not closed before the next", lottoHeader + "<schein>" + lotto + "<schein>" + lotto + "</schein></qarn>",
         lvxCodes::closingTagExpected, {"</schein>", "nicht geschlossen"}},
        {"another closing tag", lottoHeader + "<schein>" + lotto + "</qarn>", lvxCodes::closingTagExpected,
         {"</schein>", "</qarn>"}},
        {"the file ends inside a tag", lottoHeader + "<schein", lvxCodes::tagNotClosed, {"„<schein“", "„>“"}},
        {"a comment that never ends", lottoHeader + "<!-- Notiz", lvxCodes::commentNotClosed,
         {"„<!-- Notiz“", "-->"}},
        {"a comment that holds a '>'", "<qarn><!-- a > b --><versionsNr>3</versionsNr>", lvxCodes::commentBroken,
         {"„<!-- a >“", "Ein Kommentar endet"}},
        {"a comment inside a list, not the count it leaves", lottoTip("03,11,17<!-- x -->,28,40,45"),
         lvxCodes::commentInContent, {"In <lottoTipp>", "nach „03,11,17“", "Kommentar"}, {"3 Zahlen"}},
        {"a comment before the numbers", lottoTip("<!-- x -->03,11,17,28,40,45"), lvxCodes::commentInContent,
         {"vor dem Inhalt"}, {"leer"}},
        {"a comment after an incomplete list is not inside it", lottoTip("03,11,17,28,40<!-- x -->"),
         lvxCodes::tooFewNumbers, {"5 Zahlen"}, {"Kommentar"}},
        {"a list in CDATA, not an empty tip", lottoTip("<![CDATA[03,11,17,28,40,45]]>"), lvxCodes::cdataInContent,
         {"In <lottoTipp>", "CDATA"}, {"leer"}},
        {"the file ends inside a list, not the count", lottoHeader + "<schein><lottoTipp>03,11,17", lvxCodes::fileEndsEarly,
         {"Die Datei endet in <lottoTipp> nach „03,11,17“"}, {"3 Zahlen"}},
        {"the file ends right after an opening tag", lottoHeader + "<schein><lottoTipp>", lvxCodes::fileEndsEarly,
         {"direkt nach <lottoTipp>"}},
        {"the file ends after a complete value", lottoHeader + "<schein><lottoTipp>03,11,17,28,40,45\n",
         lvxCodes::fileEndsEarly, {"Die Datei endet in <lottoTipp>"}},
        {"text between two elements", "<qarn><versionsNr>3</versionsNr> x <wsArt>17</wsArt>",
         lvxCodes::textOutsideTags, {"„x “"}},
        {"a non-breaking space between two elements is named",
         "<qarn><versionsNr>3</versionsNr>\xC2\xA0<wsArt>17</wsArt>", lvxCodes::textOutsideTags,
         {"ein geschütztes Leerzeichen (U+00A0)"}},
        {"a second byte-order mark is named", "\xEF\xBB\xBF\xEF\xBB\xBF<qarn>", lvxCodes::textOutsideTags,
         {"eine Byte-Order-Mark (U+FEFF)"}},
        {"text before the first tag", "tipps", lvxCodes::textOutsideTags, {"„tipps“"}},
        {"the file ends before </qarn>", lottoHeader + "<schein>" + lotto + "</schein>\n", lvxCodes::fileEndsEarly,
         {"</qarn>"}},
        {"a stray byte after </qarn>", smallestLotto + "x", lvxCodes::contentAfterRoot, {"„x“"}},
        {"a non-breaking space after </qarn> is named", smallestLotto + "\xC2\xA0", lvxCodes::contentAfterRoot,
         {"ein geschütztes Leerzeichen (U+00A0)"}},
        {"a comment after </qarn>", smallestLotto + "<!-- a -->", lvxCodes::contentAfterRoot, {"„<!-- a -->“"}},
    };
}

std::vector<Case> theHeaderCases()
{
    // Order and duplicates of optional header elements, version against wsArt, and the formats of
    // numbers, wsArt and filter codes; withHeaderElement and afterWsArt keep the rest of the file
    // correct.
    return {
        {"spielID before kundenNr", withHeaderElement("<spielID>1</spielID><kundenNr>1</kundenNr>"),
         lvxCodes::headerOrder, {"<kundenNr> muss vor <spielID> stehen", "Reihenfolge"}},
        {"kundenNr twice", withHeaderElement("<kundenNr>1</kundenNr><kundenNr>2</kundenNr>"), lvxCodes::headerOrder,
         {"<kundenNr> steht doppelt", "höchstens einmal"}},
        {"tnDauer after filter", afterWsArt("17", "<filter>AB12</filter><tnDauer>1</tnDauer>"), lvxCodes::headerOrder,
         {"<tnDauer> muss vor <filter> stehen"}},
        {"tnDauer before wsArt", header("3", "17").substr(0, 32) + "<tnDauer>1</tnDauer><wsArt>17</wsArt>",
         lvxCodes::headerOrder, {"Erwartet wird <wsArt>", "gefunden wurde <tnDauer>", "Reihenfolge"}},
        {"a misspelt optional element is read against it", withHeaderElement("<kundennr>1</kundennr>"),
         lvxCodes::tagMisspelt, {"<kundenNr>", "Groß- und Kleinschreibung"}},
        {"version 5", header("5.0", "17"), lvxCodes::versionUnknown, {"„5.0“", "3", "4"}},
        {"an empty version", header("", "17"), lvxCodes::versionUnknown, {"leer"}},
        {"version 4 with lotto", header("4.0", "17"), lvxCodes::versionMismatch,
         {"Version 4", "wsArt 17 (Lotto)", "Version 3"}},
        {"version 3 with numbers and stars", header("3.0", "34"), lvxCodes::versionMismatch,
         {"Version 3", "wsArt 34", "Version 4"}},
        {"an empty kundenNr", withHeaderElement("<kundenNr></kundenNr>"), lvxCodes::valueEmpty,
         {"<kundenNr>", "1 bis 999.999"}},
        {"a blank after the number", withHeaderElement("<kundenNr>12 </kundenNr>"), lvxCodes::valueNotANumber,
         {"„12 “", "ein Leerzeichen", "nur aus Ziffern"}},
        {"a number not closed at the end of its line", withHeaderElement("<kundenNr>12\n<spielID>3</spielID>"),
         lvxCodes::closingTagExpected, {"fehlt </kundenNr>", "<spielID>"}},
        {"a sign", withHeaderElement("<spielID>+12</spielID>"), lvxCodes::valueNotANumber, {"<spielID>", "„+“"}},
        {"kundenNr too large", withHeaderElement("<kundenNr>1000000</kundenNr>"), lvxCodes::valueOutOfRange,
         {"1000000", "zu groß", "1 bis 999.999"}},
        {"tnDauer 5 with toto", afterWsArt("28", "<tnDauer>5</tnDauer>"), lvxCodes::valueOutOfRange,
         {"<tnDauer> 5", "1 bis 4 für Toto"}},
        {"tnDauer 0", afterWsArt("17", "<tnDauer>0</tnDauer>"), lvxCodes::valueOutOfRange, {"zu klein"}},
        {"wsArt with three digits", header("3", "017"), lvxCodes::wsArtFormat, {"„017“", "2 Ziffern"}},
        {"wsArt with a blank: the blank named", header("3", " 17"), lvxCodes::wsArtFormat, {"ein Leerzeichen"}},
        {"wsArt 99", header("3", "99"), lvxCodes::wsArtUnknown, {"Code 99", "17", "28", "34"}},
        {"a filter code in lower case", afterWsArt("17", "<filter>ab12</filter>"), lvxCodes::filterCodeCharacter,
         {"„ab12“", "„a“"}},
        {"filter codes separated by semicolons", afterWsArt("17", "<filter>AB12;CD34</filter>"),
         lvxCodes::filterSeparator, {"„;“", "Komma"}, {"Großbuchstaben"}},
        {"a filter code of three", afterWsArt("17", "<filter>AB12,CD3</filter>"), lvxCodes::filterCodeLength,
         {"„CD3“", "3 Zeichen"}},
        {"two commas", afterWsArt("17", "<filter>AB12,,CD34</filter>"), lvxCodes::filterCodeMissing,
         {"folgt gleich das nächste"}},
        {"a trailing comma", afterWsArt("17", "<filter>AB12,</filter>"), lvxCodes::filterCodeMissing,
         {"Nach dem letzten Komma"}},
        {"21 filter codes", afterWsArt("17", "<filter>" + filterCodes(21) + "</filter>"), lvxCodes::filterTooMany,
         {"20"}},
    };
}

std::vector<Case> theBodyCases()
{
    // The joker block, the ticket count and the tips per ticket; repeat builds one tip more than
    // each game allows: 13, 14 and 11 against 12, 13 and 10.
    return {
        {"anzahlJokerProSchein 11", withJoker("<anzahlJokerProSchein>11</anzahlJokerProSchein>"),
         lvxCodes::valueOutOfRange, {"<anzahlJokerProSchein> 11", "1 bis 10"}},
        {"maximaleJokerAnzahl empty",
         withJoker("<anzahlJokerProSchein>1</anzahlJokerProSchein><maximaleJokerAnzahl></maximaleJokerAnzahl>"),
         lvxCodes::valueEmpty, {"<maximaleJokerAnzahl>", "1 bis 10.000"}},
        {"maximaleJokerAnzahl first",
         withJoker("<maximaleJokerAnzahl>5</maximaleJokerAnzahl><anzahlJokerProSchein>1</anzahlJokerProSchein>"),
         lvxCodes::jokerOrder, {"<maximaleJokerAnzahl> steht vor <anzahlJokerProSchein>"}},
        {"anzahlJokerProSchein twice",
         withJoker("<anzahlJokerProSchein>1</anzahlJokerProSchein><anzahlJokerProSchein>1</anzahlJokerProSchein>"),
         lvxCodes::jokerOrder, {"<anzahlJokerProSchein> steht doppelt"}},
        {"two joker blocks",
         lottoHeader + "<joker><anzahlJokerProSchein>1</anzahlJokerProSchein></joker>"
                       "<joker><anzahlJokerProSchein>1</anzahlJokerProSchein></joker><schein>" +
             lotto + "</schein></qarn>",
         lvxCodes::jokerTwice, {"steht doppelt"}},
        {"a joker block after a ticket",
         lottoHeader + "<schein>" + lotto + "</schein><joker><anzahlJokerProSchein>1</anzahlJokerProSchein></joker>",
         lvxCodes::jokerMisplaced, {"nach einem Schein"}},
        {"1001 tickets", thousandAndOneTickets(), lvxCodes::tooManyTickets,
         {"Zeile 1003, Spalte 1: Hier beginnt", "1001.", "1000"}},
        {"a ticket without a tip", lottoDoc(""), lvxCodes::ticketEmpty, {"keinen Tipp", "<lottoTipp>"}},
        {"a star ticket without a tip", starDoc(""), lvxCodes::ticketEmpty, {"<tipp>"}},
        {"thirteen lotto tips", lottoDoc(repeat(lotto, 13)), lvxCodes::tooManyTips, {"mehr als 12 <lottoTipp>"}},
        {"fourteen toto tips", totoDoc(repeat(toto, 14)), lvxCodes::tooManyTips, {"mehr als 13 <totoTipp>"}},
        {"eleven star tips", starDoc(repeat(tipp, 11)), lvxCodes::tooManyTips, {"mehr als 10 <tipp>"}},
        {"a torwette tip alone", totoDoc(tor), lvxCodes::torwetteWithoutToto, {"<torwetteTipp>", "<totoTipp>"}},
        {"two torwette tips", totoDoc(toto + tor + tor), lvxCodes::torwetteTwice, {"weiteren <torwetteTipp>"}},
        {"a toto tip after the torwette tip", totoDoc(toto + tor + toto), lvxCodes::totoAfterTorwette,
         {"nach dem <torwetteTipp>"}},
    };
}

std::vector<Case> numberListsCases()
{
    // Several rows fix which cause wins when two apply: "5a" is not a number rather than too
    // large, a lone 0 is numberZero rather than a missing leading zero.
    return {
        {"five numbers", lottoTip("01,02,03,04,05"), lvxCodes::tooFewNumbers, {"5 Zahlen", "erwartet werden 6"}},
        {"five numbers and a comma", lottoTip("01,02,03,04,05,"), lvxCodes::tooFewNumbers, {"5 Zahlen"}},
        {"an empty tip", lottoTip(""), lvxCodes::tooFewNumbers, {"leer", "6 Zahlen"}},
        {"one star", starTip(goodNumbers, "02"), lvxCodes::tooFewNumbers, {"1 Zahl", "erwartet werden 2"}},
        {"seven numbers", lottoTip("01,02,03,04,05,06,07"), lvxCodes::tooManyNumbers, {"mehr als 6 Zahlen"}},
        {"46 in lotto", lottoTip("01,02,03,04,05,46"), lvxCodes::numberTooLarge,
         {"Die Zahl 46 ist zu groß", "01 bis 45"}},
        {"50 in lotto: its first digit", lottoTip("01,02,03,04,05,50"), lvxCodes::numberTooLarge, {"Die Zahl 50"}},
        {"5a: the first digit is judged first, the hint says what stands there", lottoTip("5a,02,03,04,05,06"),
         lvxCodes::notANumber, {"„5a“", "01 bis 45"}, {"zu groß"}},
        {"51 in the numbers", starTip("05,17,23,38,51", goodStars), lvxCodes::numberTooLarge,
         {"51", "Die Zahlen in <emTippZahl> gehen von 01 bis 50"}},
        {"13 as a star", starTip(goodNumbers, "13,01"), lvxCodes::numberTooLarge, {"13", "01 bis 12"}},
        {"00", lottoTip("00,02,03,04,05,06"), lvxCodes::numberZero, {"Die Zahl 00 gibt es nicht"}},
        {"0 alone is no number, not one to write 00", lottoTip("0,02,03,04,05,06"), lvxCodes::numberZero,
         {"Die Zahl 0 gibt es nicht", "01 bis 45"}, {"00", "führender Null"}},
        {"one-digit numbers", lottoTip("1,2,3,4,5,6"), lvxCodes::oneDigitNumber, {"Die Zahl 1 ist einstellig", "01"}},
        {"a one-digit 7 is not too large", lottoTip("01,03,7,14,21,28"), lvxCodes::oneDigitNumber,
         {"Die Zahl 7 ist einstellig", "also 07"}, {"zu groß", "beginnt"}},
        {"a one-digit 9 at the end", lottoTip("01,02,03,04,05,9"), lvxCodes::oneDigitNumber, {"also 09"}, {"zu groß"}},
        {"a one-digit star", starTip(goodNumbers, "2,11"), lvxCodes::oneDigitNumber, {"also 02"}, {"zu groß"}},
        {"a one-digit number among the numbers", starTip("05,17,8,38,50", goodStars), lvxCodes::oneDigitNumber,
         {"also 08"}, {"zu groß"}},
        {"the last number with one digit", lottoTip("01,02,03,04,05,3"), lvxCodes::oneDigitNumber, {"03"}},
        {"a leading zero too many", lottoTip("011,02,03,04,05,06"), lvxCodes::numberTooLong,
         {"Nach 01", "Ziffer 1", "2 Ziffern"}},
        {"a letter", lottoTip("0a,02,03,04,05,06"), lvxCodes::notANumber, {"„a“"}},
        {"semicolons", lottoTip("01;02;03;04;05;06"), lvxCodes::separatorNotComma, {"Nach 01", "„;“", "Komma"}},
        {"a blank after a comma", lottoTip("01, 02,03,04,05,06"), lvxCodes::blankInList,
         {"ein Leerzeichen", "darf keine Leerzeichen, Tabulatoren oder Zeilenumbrüche enthalten"}},
        {"a tab", lottoTip("01,\t02,03,04,05,06"), lvxCodes::blankInList, {"ein Tabulator"}},
        {"a non-breaking space", lottoTip("01,\xC2\xA0" "02,03,04,05,06"), lvxCodes::blankInList,
         {"ein geschütztes Leerzeichen (U+00A0)"}},
        {"a line break before the numbers", lottoTip("\n01,02,03,04,05,06"), lvxCodes::blankInList,
         {"Zeilenumbruch"}},
        {"a blank after the last number", lottoTip("01,02,03,04,05,06 "), lvxCodes::blankInList, {"Leerzeichen"}},
        {"descending", lottoTip("01,04,03,05,06,07"), lvxCodes::numbersNotAscending,
         {"Die Zahl 03 steht nach 04", "aufsteigend sortiert"}},
        {"the same number twice", lottoTip("01,01,03,04,05,06"), lvxCodes::numberRepeated, {"01", "doppelt"}},
        {"the same star twice", starTip(goodNumbers, "07,07"), lvxCodes::numberRepeated, {"07"}},
        {"a letter after the last number", lottoTip("01,02,03,04,05,06x"), lvxCodes::textAfterNumbers, {"„x“"}},
    };
}

std::vector<Case> totoAndTorwetteTextsCases()
{
    // Toto texts hold 18 places separated by commas and counted from 1, so a lower-case x in the
    // third place yields "Auf Platz 3"; torwette texts hold five pairs, also counted from 1.
    return {
        {"seventeen symbols", totoTip("1,2,X,1,2,X,1,2,X,1,2,X,1,-,-,-,-"), lvxCodes::totoTooShort,
         {"17.", "18 Zeichen"}},
        {"an empty toto text", totoTip(""), lvxCodes::totoTooShort, {"leer"}},
        {"a lower-case x", totoTip("1,2,x,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-"), lvxCodes::totoSymbol,
         {"Auf Platz 3", "„x“", "groß", "auf den Plätzen 6 bis 18"}},
        {"a dash first", totoTip("-,1,1,1,1,1,-,-,-,-,2,2,2,2,2,2,2,2"), lvxCodes::totoDashInFirstFive,
         {"Auf Platz 1", "auf den Plätzen 1 bis 5"}},
        {"a sixth dash", totoTip("1,1,1,1,1,1,1,-,-,-,-,-,-,1,1,1,1,1"), lvxCodes::totoTooManyDashes,
         {"Auf Platz 13", "6. Strich"}},
        {"four dashes", totoTip("1,2,X,1,2,X,1,2,X,1,2,X,1,2,-,-,-,-"), lvxCodes::totoTooFewDashes,
         {"4 Striche", "genau 5"}},
        {"no dash: the dashes fill the places not tipped", totoTip("1,2,X,1,2,X,1,2,X,1,2,X,1,2,X,1,2,X"),
         lvxCodes::totoTooFewDashes, {"keinen Strich", "13 getippt", "5 übrigen"}},
        {"semicolons", totoTip("1;2;X;1;2;X;1;2;X;1;2;X;1;-;-;-;-;-"), lvxCodes::totoSeparator,
         {"Platz 1", "„;“", "Komma"}},
        {"a comma too many", totoTip(goodToto + ","), lvxCodes::totoTooLong, {"„,“"}},
        {"a blank too many is named", totoTip(goodToto + " "), lvxCodes::totoTooLong, {"noch ein Leerzeichen"}},
        {"four pairs", torwette("10,2+,00,12"), lvxCodes::torwetteTooShort, {"4 Paaren", "5 Paare"}},
        {"the last pair cut short", torwette("10,2+,00,12,+"), lvxCodes::torwetteTooShort,
         {"1. Zeichen seines 5. Paares"}},
        {"a 3: its pair named", torwette("10,3+,00,00,00"), lvxCodes::torwetteSymbol, {"Im 2. Paar", "„3“", "0, 1, 2 und +"}},
        {"a minus as second symbol", torwette("1-,00,00,00,00"), lvxCodes::torwetteSymbol, {"Im 1. Paar", "„-“"}},
        {"a pair of one symbol: the pair, not the comma", torwette("1,2+,00,12,+0"), lvxCodes::torwettePairShort,
         {"Das 1. Paar", "nur 1 Zeichen", "2 Zeichen"}, {"„,“"}},
        {"an empty pair", torwette("10,,00,12,+0,0"), lvxCodes::torwettePairShort, {"Das 2. Paar", "leer"}},
        {"a semicolon", torwette("10;2+,00,12,+0"), lvxCodes::torwetteSeparator, {"1. Paar", "„;“"}},
        {"a comma too many", torwette("10,2+,00,12,+0,"), lvxCodes::torwetteTooLong, {"„,“"}},
    };
}

void checkNames(Codes& produced)
{
    // The folder and the FIFO are made only when absent, because checkNames runs in two tests;
    // create_directories leaves an existing folder as it is.
    const std::string folder = tempPath("ordner.lvx");
    std::filesystem::create_directories(folder);
    const std::string fifo = tempPath("rohr.lvx");
    if (!std::filesystem::is_fifo(fifo)) {
        // A FIFO with read and write rights for its owner; the check must call it no regular file.
        ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    }
    // 4194305 bytes is one more than 4194304 (4 × 1024 × 1024), the limit the hint must quote.
    const std::string large = writeFile("gross.lvx", std::string(4194305, ' '));
    // Each row checks a name through checkName, not a content.
    const struct {
        const char* reason;
        std::string name;
        const char* code;
        std::vector<std::string> facts;
    } cases[] = {
        {"no name", "", lvxCodes::noFileName, {".lvx"}},
        {"two quotes and nothing between", "\"\"", lvxCodes::fileNameEmpty, {"Anführungszeichen"}},
        {"another extension", "tipps.xml", lvxCodes::fileNameExtension, {"„.xml“", "„.lvx“"}},
        {"the extension in capitals", "C:\\Tipps\\tipps.LVX", lvxCodes::fileNameExtension,
         {"„.LVX“", "Kleinbuchstaben"}},
        {"a further extension", "tipps.lvx.bak", lvxCodes::fileNameExtension, {"„.bak“"}},
        {"no extension", "tipps", lvxCodes::fileNameExtension, {"„tipps“", "keine Endung"}},
        {"nothing before .lvx", ".lvx", lvxCodes::fileNameNoStem, {"„.lvx“"}},
        {"no such file", tempPath("fehlt.lvx"), lvxCodes::fileNotFound, {"keine Datei"}},
        {"a folder", folder, lvxCodes::fileIsFolder, {"Ordner"}},
        {"a FIFO", fifo, lvxCodes::fileNotRegular, {"Pipe"}},
        {"one byte over the limit", large, lvxCodes::fileTooLarge, {"4.194.305 Bytes", "4.194.304"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reason);
        expectReason(checkName(row.name), row.code, row.facts, produced);
    }
}

// A file that its reader may not read. Root reads every file, so the check
// runs in a child that has given up root's rights.
void checkUnreadableFile(Codes& produced)
{
    const std::string locked = writeFile("gesperrt.lvx", smallestLotto);
    // Mode 0200 leaves only write permission for the owner, so only root can still read the file.
    ASSERT_EQ(0, chmod(locked.c_str(), 0200));
    // Without root the process itself cannot read the file, so the check runs directly.
    if (geteuid() != 0) {
        expectReason(checkName(locked), lvxCodes::fileNotReadable, {"Zugriffsrechte"}, produced);
        return;
    }
    // The child runs as another user; it needs search permission on the temp folder to reach the
    // file by its path.
    std::filesystem::permissions(tempDir(), std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    // The child passes back only text, so it joins code and hint with a line break.
    const std::optional<std::string> report = asNobody([&] {
        const Result result = checkName(locked);
        return result.code + "\n" + result.hint;
    });
    // An empty optional means the child could not give up root's rights.
    ASSERT_TRUE(report.has_value()) << "root could not give up its rights";
    // A hint holds no line break, so the first one separates the code from the hint.
    const std::size_t lineEnd = report->find('\n');
    ASSERT_NE(std::string::npos, lineEnd);
    Result result;
    result.code = report->substr(0, lineEnd);
    result.hint = report->substr(lineEnd + 1);
    expectReason(result, lvxCodes::fileNotReadable, {"Zugriffsrechte"}, produced);
}

}  // namespace

TEST(Hints, TheEncodingAndTheFirstBytes)
{
    // Each of these tests fills its own set and discards it; only EveryCodeHasAFixture compares
    // the codes with the list.
    Codes produced;
    checkCases(theEncodingAndTheFirstBytesCases(), produced);
}

TEST(Hints, TheDeclaration)
{
    Codes produced;
    checkCases(theDeclarationCases(), produced);
}

TEST(Hints, TagsCommentsAndTheTextBetweenThem)
{
    Codes produced;
    checkCases(tagsCommentsAndTheTextBetweenThemCases(), produced);
}

TEST(Hints, TheHeader)
{
    Codes produced;
    checkCases(theHeaderCases(), produced);
}

TEST(Hints, TheBody)
{
    Codes produced;
    checkCases(theBodyCases(), produced);
}

TEST(Hints, NumberLists)
{
    Codes produced;
    checkCases(numberListsCases(), produced);
}

TEST(Hints, TotoAndTorwetteTexts)
{
    Codes produced;
    checkCases(totoAndTorwetteTextsCases(), produced);
}

TEST(Hints, TheNameAndTheFile)
{
    Codes produced;
    checkNames(produced);
}

TEST(Hints, AFileThatCannotBeRead)
{
    Codes produced;
    checkUnreadableFile(produced);
}

TEST(Hints, ACorrectFileHasNoCodeAndNoHint)
{
    // A correct file: failed() is false and code and hint are both empty strings.
    const Result result = checkFile(smallestLotto);
    EXPECT_FALSE(result.failed());
    EXPECT_EQ("", result.code);
    EXPECT_EQ("", result.hint);
}

// Every code of the list is produced by a fixture above, and every code that
// a fixture produces stands in the list.
TEST(Hints, EveryCodeHasAFixture)
{
    // Runs every fixture into one set, the name and unreadable-file checks included, so each code
    // counts whichever group produces it.
    Codes produced;
    for (const auto& cases : {theEncodingAndTheFirstBytesCases(), theDeclarationCases(),
                              tagsCommentsAndTheTextBetweenThemCases(), theHeaderCases(), theBodyCases(),
                              numberListsCases(), totoAndTorwetteTextsCases()})
        checkCases(cases, produced);
    checkNames(produced);
    checkUnreadableFile(produced);

    Codes listed;
    // Inserting into listed reports a code that stands twice in lvxCodes::all, and produced must
    // hold each listed code.
    for (const char* code : lvxCodes::all) {
        EXPECT_TRUE(listed.insert(code).second) << code << " stands twice in the list";
        EXPECT_EQ(1u, produced.count(code)) << "no fixture produces " << code;
    }
    // The other direction: a code that a fixture produced must stand in the list.
    for (const std::string& code : produced)
        EXPECT_EQ(1u, listed.count(code)) << code << " is missing from the list of codes";
}

// Every hint follows the same rules of language, so that none reads as a
// riddle beside the others: it is a sentence; what follows a colon is a
// sentence too; text from the file stands in „…“ without straight quotes of
// ours; counts are digits.
TEST(Hints, FollowOneRuleOfLanguage)
{
    // Hints come from checkMemory for the document cases only; the name checks are not read here.
    std::vector<std::string> hints;
    for (const auto& cases : {theEncodingAndTheFirstBytesCases(), theDeclarationCases(),
                              tagsCommentsAndTheTextBetweenThemCases(), theHeaderCases(), theBodyCases(),
                              numberListsCases(), totoAndTorwetteTextsCases()})
        for (const Case& row : cases)
            hints.push_back(checkMemory(row.document).hint);
    // Number words from two to twelve and some ordinals and multiples, whole words only; a hint
    // must write these counts as digits.
    const std::regex numberWord("\\b(zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|zweite[nmrs]?|"
                                "dritte[nmrs]?|vierte[nmrs]?|fünfte[nmrs]?|sechste[nmrs]?|zweimal|dreimal)\\b");
    // A sentence starts with a capital ASCII letter, a digit, a tag's '<' or the opening „, which
    // is three bytes in UTF-8, hence the comparison over 3 bytes.
    const auto beginsASentence = [](const std::string& text, std::size_t at) {
        const char c = text[at];
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '<' || text.compare(at, 3, "„") == 0;
    };
    for (const std::string& hint : hints) {
        SCOPED_TRACE(hint);
        ASSERT_FALSE(hint.empty());
        EXPECT_TRUE(beginsASentence(hint, 0));
        EXPECT_EQ('.', hint.back());
        // Each ": " must be followed by a sentence start; the search goes on from each colon
        // found.
        for (std::size_t colon = hint.find(": "); colon != std::string::npos; colon = hint.find(": ", colon + 1))
            EXPECT_TRUE(beginsASentence(hint, colon + 2)) << "after the colon at " << colon;
        // For each „ the first “ after it closes the quote; the quoted text, the opening mark
        // included, must hold no ASCII apostrophe or double quote.
        for (std::size_t open = hint.find("„"); open != std::string::npos; open = hint.find("„", open + 1)) {
            const std::size_t close = hint.find("“", open);
            ASSERT_NE(std::string::npos, close);
            const std::string quoted = hint.substr(open, close - open);
            EXPECT_EQ(std::string::npos, quoted.find_first_of("'\"")) << quoted;
        }
        EXPECT_FALSE(std::regex_search(hint, numberWord));
    }
}

// Reads a file under QUORVEL_SOURCE_DIR; a file that cannot be opened yields an empty string,
// which the caller asserts against.
std::string sourceFile(const std::string& path)
{
    std::ifstream in(std::string(QUORVEL_SOURCE_DIR) + "/" + path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every code has one short description, a sentence, in the order of the
// list of codes: a list of the rules (a SARIF log's) reads them in that order.
TEST(Hints, EveryCodeHasADescription)
{
    // descriptions must pair with all entry by entry, in the same order.
    ASSERT_EQ(std::size(lvxCodes::all), std::size(lvxCodes::descriptions));
    for (std::size_t i = 0; i < std::size(lvxCodes::all); ++i) {
        const std::string text = lvxCodes::descriptions[i].text;
        SCOPED_TRACE(lvxCodes::all[i]);
        // EXPECT_STREQ compares the C strings by content.
        EXPECT_STREQ(lvxCodes::all[i], lvxCodes::descriptions[i].code);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ('.', text.back());
        // size() counts bytes, so each umlaut in UTF-8 counts twice against the 120.
        EXPECT_LE(text.size(), 120u) << "short enough for a list";
    }
}

// The README's table lists every code, and the man page every code with its
// description on the next line.
TEST(Hints, TheDocumentationListsEveryCode)
{
    const std::string readme = sourceFile("README.md");
    const std::string manPage = sourceFile("packaging/quorvel.1");
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(manPage.empty());
    for (const lvxCodes::Description& description : lvxCodes::descriptions) {
        std::string code = description.code;
        // The README must hold a table cell with the code in backticks.
        EXPECT_NE(std::string::npos, readme.find("| `" + code + "` |")) << code;
        // The man page writes each '-' as "\-"; after each replacement at += 2 skips the inserted
        // backslash and the hyphen, so "a-b-c" becomes "a\-b\-c".
        for (std::size_t at = 0; (at = code.find('-', at)) != std::string::npos; at += 2)
            code.replace(at, 1, "\\-");
        // The man page must hold ".B", the code, a line break, the description and another line
        // break.
        EXPECT_NE(std::string::npos, manPage.find(".B " + code + "\n" + description.text + "\n")) << code;
    }
}
