#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Places in the checked bytes as editors and SARIF logs count them by
// default: the line as the check counts it (every LF ends a line; the CR of
// a CR LF pair and a lone CR are characters of their line), the column in
// UTF-16 code units of the line's text, from 1: a character outside the
// Basic Multilingual Plane counts 2, a byte sequence that is not well-formed
// UTF-8 counts 1, as the U+FFFD it becomes, and a byte-order mark at the
// start of the file counts none.
//
// Offsets are asked for in increasing order, each walk going on from the one
// before (an earlier offset starts again from the top), so that all the
// places of a check cost one pass over the bytes, however long its lines.
class Utf16Places {
public:
    struct Place {
        std::uint32_t line = 1;
        std::uint32_t column = 1;
    };

    explicit Utf16Places(std::string_view checkedBytes);

    // The place of the character that holds the byte at offset: an offset
    // inside a character is the character's start.
    Place startOf(std::uint64_t offset);
    // The place after the character that holds the byte before offset: an
    // offset inside a character is the character's end.
    Place endAt(std::uint64_t offset);

private:
    Place walkTo(std::uint64_t offset, bool wholeCharacters);

    std::string_view text;
    std::size_t at = 0;  // where the walk stands, always at a character's start
    Place place;
};
