// A file name's way from UTF-8 to Windows' UTF-16 and back: the reader opens
// files by the one, the window reads names in the other. Tested here with
// std::u16string, the same units that std::wstring holds on Windows.
#include <gtest/gtest.h>

#include <string>

#include "wide_name.h"

namespace {

struct NameCase {
    const char* reason;
    std::string utf8;
    std::u16string utf16;
};

// Names that make the whole way there and back unchanged.
const NameCase roundTrips[] = {
    {"ASCII stays as it is", "C:\\Tipps\\a.lvx", u"C:\\Tipps\\a.lvx"},
    {"umlauts, two bytes and one unit each", "M\xC3\xBCller \xC3\x84\xC3\x9F.lvx", u"M\u00FCller \u00C4\u00DF.lvx"},
    {"Cyrillic", "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82", u"\u0422\u0435\u0441\u0442"},
    {"the euro sign, three bytes and one unit", "\xE2\x82\xAC", u"\u20AC"},
    {"an emoji, four bytes and a pair of surrogates", "Tipps \xF0\x9F\x98\x80.lvx", u"Tipps \U0001F600.lvx"},
    {"a high surrogate alone keeps its three-byte pattern", "\xED\xA0\x80.lvx", std::u16string(1, 0xD800) + u".lvx"},
    {"a low surrogate alone", "a\xED\xB0\x80", u"a" + std::u16string(1, 0xDC00)},
    {"a low surrogate before a high one is no pair", "\xED\xB0\x80\xED\xA0\x80",
     std::u16string{char16_t(0xDC00), char16_t(0xD800)}},
    {"the empty name", "", u""},
};

TEST(WideName, NamesMakeTheWayThereAndBackUnchanged)
{
    for (const NameCase& row : roundTrips) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(wideName<std::u16string>(row.utf8), row.utf16);
        EXPECT_EQ(utf8Name(row.utf16), row.utf8);
        EXPECT_EQ(utf8Name(wideName<std::u16string>(row.utf8)), row.utf8);
        EXPECT_EQ(wideName<std::u16string>(utf8Name(row.utf16)), row.utf16);
    }
}

// Bytes that are no UTF-8 become U+FFFD, one for each byte that begins no
// whole pattern; no name of a file holds it, so such a name opens nothing.
TEST(WideName, BytesOfNoPatternBecomeTheReplacementCharacter)
{
    const NameCase rows[] = {
        {"a Windows-1252 byte", "f\xFCr.lvx", u"f\uFFFDr.lvx"},
        {"a continuation byte where a character begins", "\x80" "a", u"\uFFFDa"},
        {"a lead byte cut off by the end", "a\xC3", u"a\uFFFD"},
        {"a lead byte followed by no continuation", "\xE2\x82" "a", u"\uFFFD\uFFFDa"},
        {"a byte that begins no pattern at all", "\xFF", u"\uFFFD"},
        {"a value above U+10FFFF: each of its bytes", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const NameCase& row : rows) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(wideName<std::u16string>(row.utf8), row.utf16);
    }
}

}  // namespace
