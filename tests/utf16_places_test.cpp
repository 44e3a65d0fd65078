// Places counted as editors and SARIF logs count them: lines as the check
// counts them, columns in UTF-16 code units of the line's text.
#include <gtest/gtest.h>

#include "utf16_places.h"

namespace {

TEST(Utf16Places, CountLinesAsTheCheckAndColumnsInUtf16Units)
{
    const struct {
        const char* reason;
        std::string bytes;
        std::uint64_t offset;
        std::uint32_t line, column;  // of the character at offset
        std::uint32_t endLine, endColumn;  // after the character before offset
    } rows[] = {
        {"ASCII counts a column a byte", "<a>x</a>", 3, 1, 4, 1, 4},
        {"an LF ends the line", "<a>\n<b>", 5, 2, 2, 2, 2},
        {"the line starts after its LF", "<a>\n<b>", 4, 2, 1, 2, 1},
        {"the CR of a CR LF pair is a character of its line", "<a>\r\n<b>", 4, 1, 5, 1, 5},
        {"after a CR LF pair the next line starts", "<a>\r\n<b>", 5, 2, 1, 2, 1},
        {"a lone CR ends no line, as for the check", "<a>\r<b>", 5, 1, 6, 1, 6},
        {"a character of two bytes is one unit", "\xC3\xA4<b>", 2, 1, 2, 1, 2},
        {"a character of three bytes is one unit", "\xE2\x82\xAC<b>", 3, 1, 2, 1, 2},
        {"a character outside the BMP is two units", "\xF0\x9D\x84\x9E<b>", 4, 1, 3, 1, 3},
        {"inside a character: its start, or after it", "a\xF0\x9D\x84\x9E" "b", 2, 1, 2, 1, 4},
        {"a byte-order mark at the start counts no column", "\xEF\xBB\xBF<a>", 4, 1, 2, 1, 2},
        {"the first character after the mark is column 1", "\xEF\xBB\xBF<a>", 3, 1, 1, 1, 1},
        {"U+FEFF elsewhere is a character", "x\xEF\xBB\xBFy", 4, 1, 3, 1, 3},
        {"each byte of an over-long form is one U+FFFD", "\xC0\x80x", 2, 1, 3, 1, 3},
        {"a broken sequence is one U+FFFD up to where it broke", "\xE2\x82x", 2, 1, 2, 1, 2},
        {"past the end of the input: its end", "ab\ncd", 99, 2, 3, 2, 3},
        {"a byte 0x1A ends the input", "ab\x1A" "cd", 4, 1, 3, 1, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const Utf16Places::Place start = Utf16Places(row.bytes).startOf(row.offset);
        EXPECT_EQ(row.line, start.line);
        EXPECT_EQ(row.column, start.column);
        const Utf16Places::Place end = Utf16Places(row.bytes).endAt(row.offset);
        EXPECT_EQ(row.endLine, end.line);
        EXPECT_EQ(row.endColumn, end.column);
    }
}

// One walker for many offsets gives what a fresh one gives for each, also
// when an offset lies before the one asked for last.
TEST(Utf16Places, ManyOffsetsAsEachAlone)
{
    const std::string bytes = "\xEF\xBB\xBF<a>\r\n\xC3\xA4\xF0\x9D\x84\x9E\r<b>\n\n</a>";
    Utf16Places walker(bytes);
    for (const std::uint64_t offset : {0, 3, 5, 7, 9, 11, 13, 14, 16, 18, 19, 24, 8, 2, 22}) {
        SCOPED_TRACE(offset);
        const Utf16Places::Place together = walker.startOf(offset);
        const Utf16Places::Place alone = Utf16Places(bytes).startOf(offset);
        EXPECT_EQ(alone.line, together.line);
        EXPECT_EQ(alone.column, together.column);
    }
}

}  // namespace
