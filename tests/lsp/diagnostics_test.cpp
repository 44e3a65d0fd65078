// Every error of a document as an editor's diagnostic: its range from the
// error's place to the end of its faulty piece, in the editor's lines and
// characters, its code, the hint as its message, and the whole message kept.
#include <gtest/gtest.h>

#include "diagnostics.h"
#include "excerpt.h"
#include "lvx_parser.h"

namespace {

// Short names for the two encodings that the cases pass to diagnosticsOf, so each case names which
// unit it counts characters in.
constexpr auto utf16 = PositionEncoding::utf16;
constexpr auto utf8 = PositionEncoding::utf8;

// The UTF-8 byte-order mark: three bytes before the first character, used to show that the
// editor's character count skips them.
const std::string bom = "\xEF\xBB\xBF";
// With the 5-byte "<!-- " and the 4-byte " -->" around it, this gives the comment's 11 UTF-16
// units and 13 bytes used below.
const std::string emoji = "\xF0\x9F\x98\x80";  // 😀: four bytes, two UTF-16 units

// The lines before the tickets: the editor's lines 0 to 3.
const std::string head =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\n<versionsNr>3.0</versionsNr>\n<wsArt>17</wsArt>\n";

// Wraps a tip in a ticket with nothing else, so the tip always starts 19 characters into the line
// ("<schein>" is 8, "<lottoTipp>" is 11).
std::string ticket(const std::string& tip)
{
    return "<schein><lottoTipp>" + tip + "</lottoTipp></schein>";
}

std::string lottoDocument(const std::string& ticketLines)
{
    return head + ticketLines + "</qarn>\n";
}

// The last number is out of range; the other five are valid, so this ticket yields exactly one
// error.
const std::string tooLarge46 = "01,02,03,04,05,46";
const std::string hint46 = "Die Zahl 46 ist zu groß: Lotto-Zahlen gehen von 01 bis 45.";
// Where 46 begins in a line that starts with ticket(tooLarge46).
constexpr std::uint32_t at46 = 34;

// The check's full message for a content error, with its 1-based line and column, e.g. content(5,
// 35) for 46 at editor position 4:34.
std::string content(std::uint32_t line, std::uint32_t column)
{
    return "Die Datei enthält in der Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column) +
           " Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.";
}

// One expected diagnostic: the range in the editor's 0-based lines and characters, plus the three
// texts compared one by one.
struct Expected {
    Range range;
    std::string code;
    std::string message;
    std::string fullMessage;
};

// Renders a range as "line:char-line:char", so a mismatch prints both ranges readably in a single
// string comparison.
std::string describe(const Range& range)
{
    const auto position = [](Position p) { return std::to_string(p.line) + ":" + std::to_string(p.character); };
    return position(range.start) + "-" + position(range.end);
}

// Compares the diagnostics of text in order with the expected ones, tagging every failure with the
// case's reason and the error's index.
void expectDiagnostics(const char* reason, const std::string& text, PositionEncoding encoding,
                       const std::vector<Expected>& expected)
{
    const std::vector<Diagnostic> found = diagnosticsOf(text, encoding);
    // ASSERT stops this helper on a count mismatch, so the loop below never indexes past either
    // vector.
    ASSERT_EQ(found.size(), expected.size()) << reason;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(describe(found[i].range), describe(expected[i].range)) << reason << ", error " << i;
        EXPECT_EQ(found[i].code, expected[i].code) << reason << ", error " << i;
        EXPECT_EQ(found[i].message, expected[i].message) << reason << ", error " << i;
        EXPECT_EQ(found[i].fullMessage, expected[i].fullMessage) << reason << ", error " << i;
    }
}

TEST(Diagnostics, EveryErrorAtItsPieceInTheEditorsLines)
{
    // 5 + 2 + 4 units in UTF-16, 5 + 4 + 4 bytes in UTF-8; the emoji is the only character that
    // differs.
    const std::string commentWithEmoji = "<!-- " + emoji + " -->";  // 11 UTF-16 units, 13 bytes
    const struct {
        const char* reason;
        std::string text;
        PositionEncoding encoding;
        std::vector<Expected> expected;
    } cases[] = {
        {"a correct document has none", lottoDocument(ticket("01,02,03,04,05,06") + "\n"), utf16, {}},
        {"a content error: the range covers the faulty number, lines from 0",
         lottoDocument(ticket(tooLarge46) + "\n"), utf16,
         {{{{4, at46}, {4, at46 + 2}}, "number-too-large", hint46, content(5, 35)}}},
        {"a lone CR before the error: the editor's line is one further than the check's",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\r<versionsNr>3.0</versionsNr>\n<wsArt>17</wsArt>\n" +
             ticket(tooLarge46) + "\n</qarn>\n",
         utf16, {{{{4, at46}, {4, at46 + 2}}, "number-too-large", hint46, content(4, 35)}}},
        {"a CR LF line end is one line end for both",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<qarn>\r\n<versionsNr>3.0</versionsNr>\r\n<wsArt>17</wsArt>\r\n" +
             ticket(tooLarge46) + "\r\n</qarn>\r\n",
         utf16, {{{{4, at46}, {4, at46 + 2}}, "number-too-large", hint46, content(5, 35)}}},
        {"a byte-order mark on the error's line is not counted, though the check's column counts its bytes "
         "(the line holds 89 bytes before the ticket)",
         bom + "<?xml version=\"1.0\" encoding=\"UTF-8\"?><qarn><versionsNr>3.0</versionsNr><wsArt>17</wsArt>" +
             ticket(tooLarge46) + "</qarn>\n",
         utf16, {{{{0, 89 + at46}, {0, 89 + at46 + 2}}, "number-too-large", hint46, content(1, 3 + 89 + at46 + 1)}}},
        {"a character beyond U+FFFF before the error counts two UTF-16 units",
         lottoDocument(commentWithEmoji + ticket(tooLarge46) + "\n"), utf16,
         {{{{4, 11 + at46}, {4, 11 + at46 + 2}}, "number-too-large", hint46, content(5, 13 + at46 + 1)}}},
        {"... and four UTF-8 units", lottoDocument(commentWithEmoji + ticket(tooLarge46) + "\n"), utf8,
         {{{{4, 13 + at46}, {4, 13 + at46 + 2}}, "number-too-large", hint46, content(5, 13 + at46 + 1)}}},
        {"two errors on one line, each with its own piece",
         lottoDocument("<schein><lottoTip>01,02,03,04,05,06</lottoTip></schein>" + ticket("1,02,03,04,05,06") + "\n"),
         utf16,
         {{{{4, 8}, {4, 18}},
           "tag-misspelt",
           "Erwartet wird <lottoTipp>, gefunden wurde <lottoTip>; der Name ist falsch geschrieben.",
           "Die Datei enthält in der Zeile 5, Spalte 9 Elemente, die nicht der aktuellen "
           "XML-Schnittstellenbeschreibung entsprechen. Entweder wurde ein XML-Tag vergessen, oder falsch "
           "geschrieben."},
          {{{4, 74}, {4, 90}},
           "one-digit-number",
           "Die Zahl 1 ist einstellig; Zahlen unter 10 werden mit führender Null geschrieben, also 01.",
           content(5, 75)}}},
        {"a piece over a line end ends on the next line",
         lottoDocument("<schein><lottoTipp\n>01,02,03,04,05,06</lottoTipp></schein>\n"), utf16,
         {{{{4, 8}, {5, 1}},
           "tag-with-attributes",
           "Im Tag <lottoTipp␊> steht ein Zeilenumbruch vor „>“; erwartet wird <lottoTipp>.",
           "Die Datei enthält in der Zeile 5, Spalte 9 Elemente, die nicht der aktuellen "
           "XML-Schnittstellenbeschreibung entsprechen. Entweder wurde ein XML-Tag vergessen, oder falsch "
           "geschrieben."}}},
        {"an error at the end of the input has an empty range there",
         head + ticket("01,02,03,04,05,06") + "\n<schein\n", utf16,
         {{{{6, 0}, {6, 0}},
           "tag-not-closed",
           "Das Tag „<schein␊“ wird nicht mit „>“ geschlossen, bevor die Datei endet.",
           "Die Datei enthält in der Zeile 7, Spalte 1 einen Inhalt, der nicht XML-konform ist. Ein XML-Tag wurde "
           "nicht geschlossen."}}},
        {"a NUL byte: the place its hint names, without the place in the message",
         lottoDocument("<schein><lotto" + std::string(1, '\0') + "Tipp>01,02,03,04,05,06</lottoTipp></schein>\n"),
         utf16,
         {{{{4, 14}, {4, 20}},
           "nul-byte",
           "In einem Tag oder Kommentar steht das Byte 00 (ein Nullbyte), das in einer Tippdatei nicht vorkommen "
           "darf.",
           "Die Datei entspricht nicht dem Datenformat der aktuellen XML-Schnittstellenbeschreibung (UTF-8 oder "
           "ASCII)."}}},
        {"an empty document: no place, so the start",
         "", utf16,
         {{{{0, 0}, {0, 0}},
           "file-empty",
           "Die Datei ist leer; erwartet wird ein XML-Dokument in UTF-8 oder ASCII.",
           "Die Datei entspricht nicht dem Datenformat der aktuellen XML-Schnittstellenbeschreibung (UTF-8 oder "
           "ASCII)."}}},
    };
    // Each case is checked in full even when an earlier one fails, because expectDiagnostics only
    // returns early from itself.
    for (const auto& c : cases)
        expectDiagnostics(c.reason, c.text, c.encoding, c.expected);
}

// Shared full message of both limit errors; the hints tell them apart.
const std::string limitMessage =
    "Die Datei entspricht nicht der aktuellen XML-Schnittstellenbeschreibung. Sie enthält mehr als 1000 Scheine "
    "oder ist größer als 4MB.";

TEST(Diagnostics, ADocumentOverTheSizeLimitGetsTheLimitMessage)
{
    // A valid document, padded below to exactly one byte over the limit, so the size is the only
    // error.
    std::string text = lottoDocument(ticket("01,02,03,04,05,06") + "\n");
    // Spaces inserted right after head, between elements, so the padding adds no other fault; the
    // count maxFileSize + 1 − size makes the result maxFileSize + 1 bytes long.
    text.insert(head.size(), std::string(lvxParser::maxFileSize + 1 - text.size(), ' '));
    // The range stays at 0:0 because the size error has no place in the text.
    expectDiagnostics("4 MiB and one byte: the bytes past the limit are not counted", text, utf16,
                      {{{{0, 0}, {0, 0}},
                        "file-too-large",
                        "Die Datei hat mehr als 4.194.304 Bytes, erlaubt sind höchstens 4.194.304.",
                        limitMessage}});
}

TEST(Diagnostics, TheTicketPastTheLimitIsShownWhereItBegins)
{
    std::string tickets;
    // 1001 identical valid tickets; only their count is wrong.
    for (int i = 0; i < 1001; ++i)
        tickets += ticket("01,02,03,04,05,06") + "\n";
    expectDiagnostics("1001 tickets, one a line from line 4 on", lottoDocument(tickets), utf16,
                      {{{{1004, 0}, {1004, 8}},
                        "too-many-tickets",
                        "Hier beginnt der 1001. Schein der Datei; erlaubt sind höchstens 1000.",
                        limitMessage}});
}

// The editor marks what an excerpt marks: over every example, each range
// of a piece on one line is as long as the excerpt's red piece, and lies at
// the check's place.
TEST(Diagnostics, TheRangeIsTheExcerptsPiece)
{
    // Four tickets: the first holds 46, the second is valid, and the third and fourth each have a
    // fault, which gives the three diagnostics asserted below.
    const std::string text = lottoDocument(ticket(tooLarge46) + "\n" + ticket("01,02,03,04,05,06") + "\n" +
                                           "<schein><lottoTipp>01,03,02,04,05,06</lottoTipp></schein>\n" +
                                           "<schein><lottoTip>01,02,03,04,05,06</lottoTipp></schein>\n");
    lvxParser parser;
    parser.maxErrors = 0;
    // The parser's own errors give the check's line, column and offset, which the diagnostics must
    // agree with.
    parser.parseBytes(text.data(), text.size());
    const std::vector<lvxParser::Error>& errors = parser.errors();
    // UTF-8 so that, with no mark, CR or multi-byte character in the text, the editor's character
    // is the check's column minus one.
    const std::vector<Diagnostic> diagnostics = diagnosticsOf(text, utf8);
    ASSERT_EQ(diagnostics.size(), 3u) << "three faulty tickets";
    for (std::size_t i = 0; i < errors.size(); ++i) {
        // The excerpt is cut at the error's byte offset and line; its red piece's length is what
        // the range must match.
        const Excerpt excerpt = cutExcerpt(text, {errors[i].offset, errors[i].line});
        const Range& range = diagnostics[i].range;
        EXPECT_EQ(range.start.line + 1, errors[i].line) << "error " << i;
        EXPECT_EQ(range.start.character + 1, errors[i].column) << "error " << i;
        // Only the length is compared, since each piece lies on one line and the start is already
        // checked above.
        EXPECT_EQ(range.end.character - range.start.character, excerpt.pieceEnd - excerpt.pieceStart) << "error " << i;
    }
}

TEST(Diagnostics, TheShownMessageLeavesOutThePlace)
{
    lvxParser::Error placed = lvxParser::positionError("Inhalte, die nicht passen.", 12, 7);
    // Without a hint, the shown text is the message with its place left out.
    EXPECT_EQ(shownMessage(placed), "Die Datei enthält Inhalte, die nicht passen.")
        << "without a hint, the message without its place";
    placed.hint = "Die Zahl ist zu groß.";
    EXPECT_EQ(shownMessage(placed), "Die Zahl ist zu groß.") << "with a hint, the hint";
    // The "Zeile 12, Spalte 7: " prefix is removed because it matches the error's own place.
    placed.hint = "Zeile 12, Spalte 7: Die Zahl ist zu groß.";
    EXPECT_EQ(shownMessage(placed), "Die Zahl ist zu groß.") << "a hint that names the error's own place, without it";
    placed.hint = "Zeile 3, Spalte 1: Dort fing es an.";
    EXPECT_EQ(shownMessage(placed), "Zeile 3, Spalte 1: Dort fing es an.") << "a hint that names another place keeps it";
    // An error built from a message alone has no place to remove.
    lvxParser::Error placeless("Die Datei ist leer.");
    EXPECT_EQ(shownMessage(placeless), "Die Datei ist leer.") << "a message without a place stays whole";
}

}  // namespace
