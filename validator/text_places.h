#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Places in the checked bytes, found after a check from the bytes it read:
// the line and column of an offset of the text, counted as the check counts
// them (every LF ends a line, that of a CR LF pair too; every other byte is a
// column), and where that offset lies in the bytes as stored.
//
// The check's offsets count the text as its reader delivered it: with CR LF
// pairs kept (the fast paths), that is the stored bytes themselves; without,
// each pair is one LF. Offsets are asked for in increasing order and each is
// found by going on from the one before, so all the places of a check cost one
// pass over the bytes.
class TextPlaces {
public:
    struct Place {
        std::uint32_t line;
        std::uint32_t column;
        std::size_t stored;  // the offset in the stored bytes
    };

    TextPlaces(std::string_view stored, bool crLfKept);

    // The place of a text offset; past the end of the input, the end. One
    // at or after the one asked for before goes on from there.
    Place at(std::uint64_t offset);

    // The stored offset that lies columns bytes of the text after a stored
    // offset, or the end of that line (its LF, or the CR of its CR LF pair)
    // if it comes first: where a place given as a column past an offset is.
    std::size_t after(std::size_t from, std::uint32_t columns) const;

    // The stored bytes up to the end of the input, the first byte 0x1A.
    std::string_view input() const { return text; }

private:
    std::string_view text;
    bool crLfKept;
    std::size_t stored = 0;      // where the walk stands, in the stored bytes
    std::uint64_t offset = 0;    // the same place in text offsets
    std::uint32_t line = 1;
    std::uint64_t lineStart = 0;  // the text offset where the current line begins
};

// The stored bytes up to the end of the input: the first byte 0x1A ends it.
std::string_view inputOf(std::string_view stored);

// Whether a CR LF pair begins at text[i].
inline bool crLfAt(std::string_view text, std::size_t i)
{
    return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
}
