/*
 * Turns byte offsets of the checked text into a line and a UTF-16 column. It walks forward from
 * the last place it reached, so rising offsets cost one pass. startOf and endAt share the walk and
 * differ only in whether a character that the offset cuts is crossed.
 */
#include "utf16_places.h"

#include <algorithm>

#include "text_places.h"
#include "utf8.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Utf16Places::Utf16Places(std::string_view checkedBytes) : text(inputOf(checkedBytes))
{
    // The mark is stepped over before any walk, so it adds no column; a walk that goes back starts
    // again through this constructor and skips it again.
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        at = byteOrderMark.size();
}

Utf16Places::Place Utf16Places::startOf(std::uint64_t offset)
{
    return walkTo(offset, false);
}

Utf16Places::Place Utf16Places::endAt(std::uint64_t offset)
{
    return walkTo(offset, true);
}

// Goes forward character by character up to offset; a character that the
// offset cuts is passed over only when wholeCharacters asks for its end.
Utf16Places::Place Utf16Places::walkTo(std::uint64_t offset, bool wholeCharacters)
{
    // An offset past the text is held at its end, so the end of the input gives the place after
    // the last character.
    const std::size_t target = static_cast<std::size_t>(std::min<std::uint64_t>(offset, text.size()));
    if (target < at)
        *this = Utf16Places(text);
    while (at < target) {
        // Only LF ends a line; a CR goes on to the decoding below and counts as a column of its
        // line.
        if (text[at] == '\n') {
            ++place.line;
            place.column = 1;
            ++at;
            continue;
        }
        const utf8::Sequence character = utf8::sequenceAt(text, at);
        // The length is held to the bytes left, so at never runs past the end.
        const std::size_t length = std::min(character.length, text.size() - at);
        // Take a 3-byte character at bytes 5 to 7 and offset 6: startOf stops at 5, before it, and
        // endAt goes on to 8, adding its one unit.
        if (at + length > target && !wholeCharacters)
            break;
        place.column += static_cast<std::uint32_t>(utf8::utf16Units(character));
        at += length;
    }
    return place;
}
