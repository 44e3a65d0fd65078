#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Places in a document as an editor names them: a line, counted from 0, and
// a character in it, counted in the code units of the position encoding the
// client and the server agreed on. Lines end where an editor ends them: at an
// LF, a CR LF pair or a lone CR (the check counts only LFs). An editor does
// not show a byte-order mark, so the first line's characters begin after it.
//
// The document's text is UTF-8; each byte that is no continuation byte
// begins a character, which is one UTF-16 unit, or two where its lead byte
// announces four bytes (a character beyond U+FFFF).

enum class PositionEncoding { utf16, utf8 };

struct Position {
    std::uint32_t line = 0;
    std::uint32_t character = 0;
};

inline bool operator==(Position a, Position b) { return a.line == b.line && a.character == b.character; }
inline bool operator!=(Position a, Position b) { return !(a == b); }

struct Range {
    Position start;
    Position end;
};

// Where the next line break at or after a byte offset lies, for offsets that
// mostly go forward: each of the two searches (LF, CR) goes on from where it
// found its byte, so that walking through lines costs one pass.
class LineBreaks {
public:
    struct Break {
        std::size_t at;      // the text's size where there is none
        std::size_t length;  // 2 for CR LF, 1 for LF or a lone CR, 0 for none
    };

    explicit LineBreaks(std::string_view text) : text(text) {}
    Break after(std::size_t from);

private:
    struct Search {
        std::size_t from = 1;  // searched from here (1 > found: nothing searched yet)...
        std::size_t found = 0;  // ...and found the byte here, or at the text's size
    };
    std::size_t next(char byte, Search& search, std::size_t from);

    std::string_view text;
    Search lineFeed;
    Search carriageReturn;
};

// The positions of byte offsets of the text. Offsets asked for in increasing
// order go on from the one before, so that all the places of one check cost
// one pass, which counts line breaks without stopping at each; a smaller one
// starts again from the beginning. An offset inside a
// character is that character's start; inside a CR LF pair or past the end
// of a line, the line's end; within the byte-order mark, the first line's
// start.
class PositionFinder {
public:
    PositionFinder(std::string_view text, PositionEncoding encoding);
    Position at(std::size_t offset);

private:
    void startOver();

    std::string_view text;
    PositionEncoding encoding;
    Position position;  // of the byte at counted
    std::size_t counted = 0;
};

// The byte offset of a position. A line past the last one is the end of the
// text; a character past its line's end is that end; a position within a
// character (between the halves of a UTF-16 surrogate pair, or within the
// bytes of a character in UTF-8) is that character's start.
std::size_t offsetOf(std::string_view text, Position position, PositionEncoding encoding);
// The same, going on from an earlier position whose offset is known, as the
// end of a range goes on from its start; a position before it is found from
// the beginning.
std::size_t offsetOf(std::string_view text, Position position, PositionEncoding encoding, Position from,
                     std::size_t fromOffset);

// The length of a byte-order mark at the start of the text: 3 or 0.
std::size_t byteOrderMarkLength(std::string_view text);
