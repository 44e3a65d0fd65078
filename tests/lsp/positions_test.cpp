// Byte offsets of a document and an editor's positions, both ways: lines end
// at LF, CR LF and a lone CR; a byte-order mark is not shown; characters
// count in UTF-16 units or in bytes, as agreed.
#include <gtest/gtest.h>

#include <random>

#include "positions.h"

namespace {

constexpr auto utf16 = PositionEncoding::utf16;
constexpr auto utf8 = PositionEncoding::utf8;

// The UTF-8 byte-order mark. At the text's start it takes no character, so character 0 of the
// first line sits at byte 3.
const std::string bom = "\xEF\xBB\xBF";
const std::string umlaut = "\xC3\xA4";      // ä: two bytes, one UTF-16 unit
const std::string euro = "\xE2\x82\xAC";    // €: three bytes, one unit
const std::string emoji = "\xF0\x9F\x98\x80";  // 😀, U+1F600: four bytes, two units

// Positions are compared as text such as "(1, 2)", so a failing EXPECT_EQ prints both in readable
// form.
std::string describe(Position position)
{
    return "(" + std::to_string(position.line) + ", " + std::to_string(position.character) + ")";
}

TEST(Positions, OfByteOffsets)
{
    const struct {
        const char* reason;
        std::string text;
        std::size_t offset;
        Position inUtf16;
        Position inUtf8;
    } cases[] = {
        {"the start", "abc", 0, {0, 0}, {0, 0}},
        {"within the first line", "abc", 2, {0, 2}, {0, 2}},
        {"after an LF", "a\nbc", 3, {1, 1}, {1, 1}},
        {"after a CR LF pair, one line end", "a\r\nbc", 4, {1, 1}, {1, 1}},
        {"after a lone CR, which ends a line for an editor", "a\rbc", 3, {1, 1}, {1, 1}},
        {"a lone CR, then a CR LF pair: two line ends", "a\r\r\nb", 4, {2, 0}, {2, 0}},
        {"a CR at the very end ends its line", "ab\r", 3, {1, 0}, {1, 0}},
        {"between CR and LF: the end of the line", "a\r\nb", 2, {0, 1}, {0, 1}},
        {"at the LF of a CR LF pair's line end, the line's end", "ab\r\n", 2, {0, 2}, {0, 2}},
        {"after a byte-order mark, the first character", bom + "ab", 3, {0, 0}, {0, 0}},
        {"the first line's characters count after the mark", bom + "ab", 4, {0, 1}, {0, 1}},
        {"within the mark: the first line's start", bom + "ab", 1, {0, 0}, {0, 0}},
        {"the mark shown nowhere but at the start: elsewhere it is a character", "a\n" + bom + "b", 5, {1, 1},
         {1, 3}},
        {"after a two-byte character", umlaut + "b", 2, {0, 1}, {0, 2}},
        {"after a three-byte character", euro + "b", 3, {0, 1}, {0, 3}},
        {"after a character beyond U+FFFF: two UTF-16 units", emoji + "b", 4, {0, 2}, {0, 4}},
        {"within a character beyond U+FFFF: its start", emoji + "b", 2, {0, 0}, {0, 0}},
        {"within a two-byte character after others: its start", "ab" + umlaut, 3, {0, 2}, {0, 2}},
        {"past the end: the end", "ab", 9, {0, 2}, {0, 2}},
        {"at the end after a line end: the last, empty line", "ab\n", 3, {1, 0}, {1, 0}},
        {"the mark and a lone CR before an error on line 2", bom + "x" + emoji + "\ry\nz", 11, {2, 0}, {2, 0}},
        {"wide characters on an earlier line do not count on this one", emoji + emoji + "\n" + umlaut + "a", 12,
         {1, 2}, {1, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(PositionFinder(c.text, utf16).at(c.offset)), describe(c.inUtf16)) << c.reason << " (UTF-16)";
        EXPECT_EQ(describe(PositionFinder(c.text, utf8).at(c.offset)), describe(c.inUtf8)) << c.reason << " (UTF-8)";
    }
}

TEST(Positions, AskedForOutOfOrderStartOver)
{
    const std::string text = "ab\ncd\r\nef\rgh";
    // One finder answers all four lookups, in an order that goes back, and must agree with
    // counting from the start.
    PositionFinder finder(text, utf16);
    EXPECT_EQ(describe(finder.at(11)), describe({3, 1})) << "forward to the last line";
    EXPECT_EQ(describe(finder.at(4)), describe({1, 1})) << "back again: counted from the start";
    EXPECT_EQ(describe(finder.at(4)), describe({1, 1})) << "the same offset twice";
    EXPECT_EQ(describe(finder.at(8)), describe({2, 1})) << "forward once more";
}

TEST(Positions, OffsetsFoundFromAnEarlierPosition)
{
    // Bytes: CR LF at 2 and 3, a lone CR at 6, LF at 9, the emoji at 10 to 13, then g and h, for
    // 16 bytes in all.
    const std::string text = "ab\r\ncd\ref\n" + emoji + "gh";
    const struct {
        const char* reason;
        Position from;
        Position position;
        std::size_t offset;
    } cases[] = {
        {"on the same line", {1, 0}, {1, 2}, 6},
        {"two lines further, over a lone CR", {0, 1}, {2, 1}, 8},
        {"from a character past its line's end", {0, 9}, {1, 1}, 5},
        {"from a line past the last: the end", {9, 0}, {9, 4}, text.size()},
        {"a position before the one it goes on from is found from the start", {3, 0}, {1, 1}, 5},
        {"after a character beyond U+FFFF on the last line", {3, 0}, {3, 3}, text.size() - 1},
    };
    for (const auto& c : cases) {
        // The earlier position's offset is found from the start, so the position and offset handed
        // on as a hint always belong together. A hint may even lie past a line's end or past the
        // text's end.
        const std::size_t fromOffset = offsetOf(text, c.from, utf16);
        // The lookup from the hint and the lookup from the start must give the same offset. This
        // holds even when the hint lies after the position asked for.
        EXPECT_EQ(offsetOf(text, c.position, utf16, c.from, fromOffset), c.offset) << c.reason;
        EXPECT_EQ(offsetOf(text, c.position, utf16), c.offset) << c.reason << ", found from the start";
    }
}

TEST(Positions, OffsetsOfPositions)
{
    // For "a" + ä + € + emoji + "z": in UTF-16, a, ä and € are one unit each and the emoji is two,
    // so character 5 is z at byte 1 + 2 + 3 + 4 = 10. In UTF-8 the same z is character 10. Inside
    // the emoji, UTF-16 character 1 or UTF-8 character 3 falls back to the emoji's start, byte 0.
    const struct {
        const char* reason;
        std::string text;
        Position position;
        PositionEncoding encoding;
        std::size_t offset;
    } cases[] = {
        {"the start", "abc", {0, 0}, utf16, 0},
        {"a character within the line", "abc", {0, 2}, utf16, 2},
        {"the second line after CR LF", "a\r\nbc", {1, 1}, utf16, 4},
        {"the second line after a lone CR", "a\rbc", {1, 1}, utf16, 3},
        {"a character past the line's end is its end, before the CR LF", "ab\r\ncd", {0, 9}, utf16, 2},
        {"a character past the end of a line ended by a lone CR", "ab\rcd", {0, 9}, utf16, 2},
        {"a line past the last is the end of the text", "ab\ncd", {7, 0}, utf16, 5},
        {"the last, empty line", "ab\n", {1, 0}, utf16, 3},
        {"the first line's characters count after a byte-order mark", bom + "ab", {0, 1}, utf16, 4},
        {"the first line's start is after the mark", bom + "ab", {0, 0}, utf16, 3},
        {"a two-byte character is one UTF-16 unit", umlaut + "b", {0, 1}, utf16, 2},
        {"... and two UTF-8 units", umlaut + "b", {0, 2}, utf8, 2},
        {"a character beyond U+FFFF is two UTF-16 units", emoji + "b", {0, 2}, utf16, 4},
        {"between its two surrogates: its start", emoji + "b", {0, 1}, utf16, 0},
        {"within its UTF-8 bytes: its start", emoji + "b", {0, 3}, utf8, 0},
        {"after it in UTF-8", emoji + "b", {0, 4}, utf8, 4},
        {"mixed widths on one line", "a" + umlaut + euro + emoji + "z", {0, 5}, utf16, 10},
        {"mixed widths on one line in UTF-8", "a" + umlaut + euro + emoji + "z", {0, 10}, utf8, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offsetOf(c.text, c.position, c.encoding), c.offset) << c.reason;
}

// Every character's start is found again from its position, and positions
// grow with the offsets: over a text of every kind of line end and
// character, made anew from a fixed seed.
TEST(Positions, ThereAndBackAgain)
{
    // Every kind of line end and character width appears. A lone CR followed by "\n" turns two
    // pieces into one CR LF pair.
    const std::string pieces[] = {"a", "<", "\n", "\r\n", "\r", umlaut, euro, emoji, " "};
    // A fixed seed makes the same text on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    // The text starts with the mark, which is no character, so it has no entry in starts; the
    // first entry is byte 3.
    std::string text = bom;
    std::vector<std::size_t> starts;  // where each character or line end begins
    for (int i = 0; i < 3000; ++i) {
        const std::string& piece = pieces[random() % std::size(pieces)];
        // An LF after a lone CR makes the two one line end, which has one start.
        if (!(piece == "\n" && text.back() == '\r'))
            starts.push_back(text.size());
        text += piece;
    }
    starts.push_back(text.size());
    for (const PositionEncoding encoding : {utf16, utf8}) {
        PositionFinder finder(text, encoding);
        Position before{};
        std::size_t beforeOffset = 0;
        for (const std::size_t start : starts) {
            const Position position = finder.at(start);
            ASSERT_EQ(offsetOf(text, position, encoding), start) << "offset " << start << " at " << describe(position);
            // As offsets grow, positions never move back: the next one is on a later line, or on
            // the same line at a character no smaller.
            ASSERT_TRUE(position.line > before.line || (position.line == before.line && position.character >= before.character))
                << "offset " << start;
            // The previous position and offset are handed on as the hint, so the walk from an
            // earlier position is checked at every start.
            ASSERT_EQ(offsetOf(text, position, encoding, before, beforeOffset), start)
                << "offset " << start << " found from the one before";
            before = position;
            beforeOffset = start;
        }
    }
}

// The same over a text of several blocks that are counted whole rather than
// walked line by line, with a CR LF pair split by a block's end.
TEST(Positions, ThereAndBackAgainOverLongTexts)
{
    const std::string pieces[] = {"ab", "<x>", "\n", "\r\n", "\r", umlaut, euro, emoji};
    constexpr std::size_t block = 64 * 1024;  // as positions.cpp counts them, after the mark
    std::mt19937 random(11);
    std::string text = bom;
    std::vector<std::size_t> starts;
    const auto add = [&](const std::string& piece) {
        if (!(piece == "\n" && text.back() == '\r'))
            starts.push_back(text.size());
        text += piece;
    };
    // The text grows past five blocks of 64 KiB, 327680 bytes, in pieces of at most four bytes.
    while (text.size() < 5 * block) {
        // Once the text comes within 8 bytes of the first block's end, counted after the mark, it
        // is padded with "a" to one byte short of that end. A CR LF is then added across the
        // boundary. The window is wider than the longest piece, so the text cannot step over it.
        // Past the block's end this test is false, so the pair is placed only once.
        if (text.size() + 8 >= bom.size() + block && text.size() < bom.size() + block) {
            while (text.size() < bom.size() + block - 1)
                add("a");
            add("\r\n");  // CR the last byte of the first block, LF the first of the second
        }
        add(pieces[random() % std::size(pieces)]);
    }
    starts.push_back(text.size());
    // The CR sits at 3 + 65536 - 1 = 65538 and the LF at 65539.
    ASSERT_EQ(text.substr(bom.size() + block - 1, 2), "\r\n");
    for (const PositionEncoding encoding : {utf16, utf8}) {
        PositionFinder finder(text, encoding);
        // Every 97th start is checked, using one finder that moves forward through the blocks.
        for (std::size_t i = 0; i < starts.size(); i += 97) {
            const Position position = finder.at(starts[i]);
            ASSERT_EQ(offsetOf(text, position, encoding), starts[i]) << "offset " << starts[i] << " at " << describe(position);
        }
        // Checks the CR before the split and the character after its LF, each with a new finder,
        // so nothing counted earlier helps.
        for (const std::size_t around : {bom.size() + block - 1, bom.size() + block + 1}) {
            const Position position = PositionFinder(text, encoding).at(around);
            EXPECT_EQ(offsetOf(text, position, encoding), around) << "at the split pair, offset " << around;
        }
    }
}

}  // namespace
