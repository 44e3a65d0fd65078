// The documents an editor holds, changed as it sends the changes: whole
// texts, and ranges replaced in the agreed encoding, in the editor's lines.
#include <gtest/gtest.h>

#include "documents.h"

namespace {

// Shorthands for the two encodings the cases pick: in utf16 a character beyond U+FFFF counts as
// two, in utf8 each byte counts as one. The same spot just after the emoji is therefore character
// 2 in one and character 4 in the other.
constexpr auto utf16 = PositionEncoding::utf16;
constexpr auto utf8 = PositionEncoding::utf8;

const std::string emoji = "\xF0\x9F\x98\x80";  // 😀: four bytes, two UTF-16 units
const std::string umlaut = "\xC3\xA4";         // ä

// Builds a change over a range. A TextChange whose range is std::nullopt stands instead for a
// whole new text, as the cases further down show.
TextChange replacing(Position start, Position end, std::string text)
{
    return TextChange{Range{start, end}, std::move(text)};
}

TEST(Documents, ChangesApplyToTheRightBytes)
{
    // Each case opens its text at version 1, sends all its changes in one call at version 2, and
    // names the text they must leave. In the line-end case, (0, 1) to (1, 1) of "ab\ncd" spans
    // "b\nc", so "X" leaves "aXd". In the emoji case, UTF-16 character 2 is byte 4, just after the
    // emoji's four bytes.
    const struct {
        const char* reason;
        std::string text;
        std::vector<TextChange> changes;
        PositionEncoding encoding;
        std::string expected;
    } cases[] = {
        {"an insertion", "<a></a>", {replacing({0, 3}, {0, 3}, "x")}, utf16, "<a>x</a>"},
        {"a deletion", "<a>xy</a>", {replacing({0, 3}, {0, 5}, "")}, utf16, "<a></a>"},
        {"a replacement over a line end", "ab\ncd", {replacing({0, 1}, {1, 1}, "X")}, utf16, "aXd"},
        {"a replacement over a CR LF line end", "ab\r\ncd", {replacing({0, 2}, {1, 0}, "")}, utf16, "abcd"},
        {"a lone CR is a line end for the editor's lines", "ab\rcd", {replacing({1, 0}, {1, 1}, "C")}, utf16,
         "ab\rCd"},
        {"after a character beyond U+FFFF, in UTF-16 units", emoji + "ab", {replacing({0, 2}, {0, 3}, "A")}, utf16,
         emoji + "Ab"},
        {"the same place in UTF-8 bytes", emoji + "ab", {replacing({0, 4}, {0, 5}, "A")}, utf8, emoji + "Ab"},
        {"the character beyond U+FFFF replaced whole", "x" + emoji + "y", {replacing({0, 1}, {0, 3}, umlaut)},
         utf16, "x" + umlaut + "y"},
        {"after a byte-order mark, the first line counts without it", "\xEF\xBB\xBF" "ab",
         {replacing({0, 0}, {0, 1}, "A")}, utf16, "\xEF\xBB\xBF" "Ab"},
        {"changes apply in order, each to the text the last one left", "abc",
         {replacing({0, 0}, {0, 1}, "xy"), replacing({0, 1}, {0, 2}, "Z")}, utf16, "xZbc"},
        {"a change without a range replaces the whole text", "abc", {TextChange{std::nullopt, "new"}}, utf16,
         "new"},
        {"a whole text, then a range in it", "abc", {TextChange{std::nullopt, "12\n34"}, replacing({1, 1}, {1, 2}, "!")},
         utf16, "12\n3!"},
        {"an insertion at the end of the text, past its last line", "ab\n", {replacing({5, 0}, {5, 0}, "c")}, utf16,
         "ab\nc"},
        {"a range past its line's end ends at the line end", "ab\ncd", {replacing({0, 1}, {0, 99}, "")}, utf16,
         "a\ncd"},
        {"an end before the start: nothing removed", "abcd", {replacing({0, 3}, {0, 1}, "-")}, utf16, "abc-d"},
    };
    for (const auto& c : cases) {
        // A new store for each case, so no document or version carries over from the case before.
        DocumentStore store(c.encoding);
        store.open("file:///t.lvx", c.text, 1);
        // ASSERT ends the whole test at the first refused change, not only this case.
        ASSERT_TRUE(store.change("file:///t.lvx", c.changes, 2)) << c.reason;
        EXPECT_EQ(store.find("file:///t.lvx")->text, c.expected) << c.reason;
        // The version is the number handed to change, not a count of the changes applied.
        EXPECT_EQ(store.find("file:///t.lvx")->version, 2) << c.reason;
    }
}

TEST(Documents, KeptByTheirUri)
{
    // Changes and saved texts reach a document only through a URI that was opened before; an
    // unknown URI gets false back.
    DocumentStore store;
    EXPECT_FALSE(store.change("file:///nie.lvx", {TextChange{std::nullopt, "x"}}, 1))
        << "a change to a document never opened is refused";
    EXPECT_FALSE(store.replace("file:///nie.lvx", "x")) << "so is a saved text";
    store.open("file:///a.lvx", "a", 1);
    store.open("file:///b.lvx", "b", 1);
    ASSERT_TRUE(store.replace("file:///b.lvx", "B"));
    EXPECT_EQ(store.find("file:///a.lvx")->text, "a") << "each document keeps its own text";
    EXPECT_EQ(store.find("file:///b.lvx")->text, "B");
    store.close("file:///a.lvx");
    EXPECT_EQ(store.find("file:///a.lvx"), nullptr) << "a closed document is gone";
    EXPECT_NE(store.find("file:///b.lvx"), nullptr) << "the other stays";
    // Opening a URI that is already open replaces its text, here under a new version number as
    // well.
    store.open("file:///b.lvx", "again", 5);
    EXPECT_EQ(store.find("file:///b.lvx")->text, "again") << "opened once more, the new text counts";
}

}  // namespace
