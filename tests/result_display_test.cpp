// What the result display computes for its controls: which path the excerpt
// takes, the red range in the units of that path, the gutter and the message.
#include <gtest/gtest.h>

#include "error_excerpt.h"
#include "excerpt.h"
#include "result_display.h"

namespace {

// The rows show that the judgement rests on lead-byte and continuation-byte bit patterns alone.
// Over-long, surrogate and above-range sequences count as multi-byte. A sequence cut by the end, a
// lead byte followed by ASCII, a stray continuation byte, a byte from 0xF8 up, and a lone 0xFC or
// 0xB7 do not.
TEST(HoldsMultiByteUtf8, JudgesByBitPatternAlone)
{
    const struct {
        const char* text;
        bool expected;
        const char* reason;
    } rows[] = {
        {"", false, "empty"},
        {"plain ASCII <a>", false, "no multi-byte sequence"},
        {"Gr\xC3\xBC\xC3\x9F" "e", true, "two-byte sequences"},
        {"\xE2\x82\xAC", true, "three bytes: the euro sign"},
        {"\xF0\x9F\x98\x80", true, "four bytes"},
        {"\xC0\x80", true, "over-long form passes"},
        {"\xED\xA0\x80", true, "encoded surrogate passes"},
        {"\xF7\xBF\xBF\xBF", true, "above U+10FFFF passes"},
        {"a\xC3", false, "sequence cut short by the end"},
        {"\xC3(", false, "lead byte without continuation"},
        {"\x80", false, "continuation byte where a character begins"},
        {"\xF8\x88\x80\x80\x80", false, "not a UTF-8 byte"},
        {"ok \xFC", false, "a lone Windows-1252 byte"},
        {"\xB7", false, "the end-of-file marker"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(holdsMultiByteUtf8(row.text), row.expected) << row.reason;
}

TEST(GutterText, NumbersFromStartWhileBelowEnd)
{
    // The end is exclusive: 7 to 14 yields the seven numbers 7 through 13, and each of them, the
    // last included, ends with CR LF.
    EXPECT_EQ(gutterText(7, 14), "7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n");
    EXPECT_EQ(gutterText(1, 2), "1\r\n");
    EXPECT_EQ(gutterText(5, 5), "") << "start equal to end: empty";
    EXPECT_EQ(gutterText(6, 5), "") << "start above end: empty";
    EXPECT_EQ(gutterText(999, 1001), "999\r\n1000\r\n") << "no digit grouping";
}

TEST(WithoutLineFeeds, RemovesEveryLfAndKeepsCr)
{
    // Only LF is removed, so the CR of a CR LF pair stays: a, LF, b, CR LF, c, LF becomes a, b,
    // CR, c.
    EXPECT_EQ(withoutLineFeeds("a\nb\r\nc\n"), "ab\rc");
    EXPECT_EQ(withoutLineFeeds("Keine Datei angegeben."), "Keine Datei angegeben.");
}

ErrorExcerpt excerptOf(const std::string& before, const std::string& faulty, const std::string& after)
{
    // Sets the three pieces directly, so the piece boundaries are exactly the ones given, with no
    // cutting from a document.
    ErrorExcerpt excerpt;
    excerpt.textBefore = before;
    excerpt.errorText = faulty;
    excerpt.textAfter = after;
    return excerpt;
}

// The excerpt of bytes at a line and column, as the window builds it.
ErrorExcerpt excerptAt(const std::string& bytes, std::uint32_t line, std::uint32_t column)
{
    // Goes through placeOfLineAndColumn and cutExcerpt, so these rows also test where a byte
    // column that falls inside a character puts the start of the red piece.
    return ErrorExcerpt(cutExcerpt(bytes, placeOfLineAndColumn(bytes, line, column)));
}

// The start is the length of textBefore in the path's units. "<k>M\xC3\xBCller\r\n<b>" is 15 bytes
// but only 14 UTF-16 units, since the two bytes of ü make one unit, so the red 46 spans 14 to 16.
// The same text with a lone 0xFC is 14 bytes on the 8-bit path.
TEST(LayoutExcerpt, CountsTheRedRangeInTheUnitsOfItsPath)
{
    const struct {
        const char* reason;
        ErrorExcerpt excerpt;
        bool utf16;
        std::size_t start;
        std::size_t end;
    } rows[] = {
        {"pure ASCII: 8-bit path, bytes", excerptOf("<a>\r\n<b>", "46", "</b>\r\n"), false, 8, 10},
        {"a two-byte character before the piece: UTF-16 path, one unit less",
         excerptOf("<k>M\xC3\xBCller\r\n<b>", "46", "</b>"), true, 14, 16},
        {"a four-byte character counts two UTF-16 units", excerptOf("\xF0\x9F\x98\x80", "x", ""), true, 2, 3},
        {"a lone byte 0xFC: 8-bit path, bytes", excerptOf("<k>M\xFCller\r\n<b>", "46", ""), false, 14, 16},
        {"the end-of-file marker keeps the 8-bit path", excerptOf("<a>\r\n<b>", "\xB7", ""), false, 8, 9},
        {"a multi-byte character in the piece itself", excerptOf("<a>", "\xC3\xA4\xC3\xB6", "</a>"), true, 3, 5},
        {"a range that ends at the end of the text", excerptOf("ab", "c", ""), false, 2, 3},
        // A check counts bytes, so its column can fall inside a character:
        // the excerpt's piece begins with the whole character, which is red.
        {"the column on the second byte of an \"\xC3\xA4\" in the declaration",
         excerptAt("<?xml version='1.0'\xC3\xA4ncoding='UTF-8'?>\r\n<qarn>", 1, 21), true, 19, 37},
        {"the column on the third byte of the euro sign", excerptAt("x\xE2\x82\xACy<z>", 1, 4), true, 1, 3},
        {"the column on the last byte of a four-byte character: its two units are red",
         excerptAt("a\xF0\x9F\x98\x80" "b", 1, 5), true, 1, 4},
        {"a split character after another one counts from the right place", excerptAt("\xC3\xBC\r\n\xC3\xA4x", 2, 2),
         true, 3, 5},
        {"an ill-formed byte is a character of its own: the range starts at it",
         excerptAt("\xC3\xA4\xC0\x80" "b", 1, 4), true, 2, 4},
    };
    // In the declaration row, column 21 is the second byte of ä after 19 ASCII bytes. Red
    // therefore starts at unit 19 and covers the 18 units from ä through the closing ?>.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const ExcerptLayout layout = layoutExcerpt(row.excerpt);
        // Every path shows the same text, the three pieces joined in order; only the units in
        // which the range is counted differ.
        EXPECT_EQ(layout.text, row.excerpt.textBefore + row.excerpt.errorText + row.excerpt.textAfter);
        EXPECT_EQ(layout.utf16, row.utf16);
        EXPECT_EQ(layout.redStart, row.start);
        EXPECT_EQ(layout.redEnd, row.end);
    }
}

// Ill-formed pieces (they pass the bit-pattern test) become U+FFFD, one for
// each longest start of a sequence, as the platform's conversion does.
TEST(Utf16FromUtf8, ReplacesIllFormedPiecesWithReplacementCharacters)
{
    EXPECT_EQ(utf16FromUtf8("M\xC3\xBCller"), u"M\u00FCller");
    EXPECT_EQ(utf16FromUtf8("\xF0\x9F\x98\x80"), u"\U0001F600");
    // C0 80 and ED A0 80 hold no start of a well-formed sequence longer than one byte, so each of
    // their bytes becomes its own U+FFFD.
    EXPECT_EQ(utf16FromUtf8("\xC0\x80"), u"\uFFFD\uFFFD");
    EXPECT_EQ(utf16FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    // E2 82 is the cut start of a three-byte sequence and yields a single U+FFFD, after which the
    // a comes through intact.
    EXPECT_EQ(utf16FromUtf8("\xE2\x82" "a"), u"\uFFFDa");
    EXPECT_EQ(utf16FromUtf8("Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80"), u"Gr\u00FC\u00DFe \U0001F600");
}

}  // namespace
