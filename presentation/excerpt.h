#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The lines of a tip file around an error, cut from the bytes the check read:
// up to three lines before the error line, the faulty piece, and the lines
// after it up to the third after the error line. Every face shows it in its
// own way (the window's rich-edit text, the terminal, the page, JSON, an
// editor's range); the excerpt itself speaks none of their dialects.
struct Excerpt {
    // The lines shown, as the check's reader delivers them: a CR LF pair as
    // LF, a lone CR as it is, nothing after a byte 0x1A; a byte-order mark at
    // the start of the file shows as three blanks. Each line ends in its LF
    // where it has one.
    std::string text;
    // The faulty piece, [pieceStart, pieceEnd) of text: from the error's
    // place to the end of its tag or content. The place counts bytes, so it
    // may fall inside a character. The piece is empty when the error lies at
    // the end of the input.
    std::size_t pieceStart = 0;
    std::size_t pieceEnd = 0;
    // Where the faulty piece ends in the checked bytes (it begins at the
    // error's offset), for a face that marks it in the file itself, as an
    // editor's range does: the whole piece, also where text shows it cut to
    // a window, and up to the cut after its third line.
    std::uint64_t pieceEndOffset = 0;
    // The piece goes on past its third line and is cut there; text then ends
    // with it.
    bool pieceCut = false;
    // The number of text's first line, and of the line after the last one
    // shown: the numbers of a gutter.
    std::uint32_t startLine = 1;
    std::uint32_t endLine = 1;
};

// Where an error lies, as the check reports it: its line, and the offset in
// the checked bytes where its faulty piece begins.
struct ExcerptPlace {
    std::uint64_t offset;
    std::uint32_t line;
};

// The excerpts around places given in the order of their offsets, cut from
// the checked bytes in one pass forward, however many there are.
//
// With a lineWindow, every line keeps only the bytes from lineWindow before
// the place's column to lineWindow after it (the rest of the piece's line:
// lineWindow bytes after the piece), and a piece longer than lineWindow its
// first lineWindow bytes; each cut is marked with "…". So a file written on
// one long line with an error in each ticket costs about its own size for
// all its excerpts together. Without (0), every line is whole.
std::vector<Excerpt> cutExcerpts(std::string_view checkedBytes, const std::vector<ExcerptPlace>& places,
                                 std::size_t lineWindow = 0);
Excerpt cutExcerpt(std::string_view checkedBytes, ExcerptPlace place);

// The same one excerpt after the other, for a face that writes each as it
// goes and so holds one at a time: places in the order of their offsets;
// nextOffset is where the next place lies (the end of the input for none).
class ExcerptCutter {
public:
    explicit ExcerptCutter(std::string_view checkedBytes);
    ~ExcerptCutter();
    ExcerptCutter(const ExcerptCutter&) = delete;
    ExcerptCutter& operator=(const ExcerptCutter&) = delete;

    Excerpt cut(ExcerptPlace place, std::uint64_t nextOffset, std::size_t lineWindow);

private:
    struct LineFeeds;
    std::string_view text;
    std::unique_ptr<LineFeeds> lineFeeds;
};

// The place of a line and column in the bytes, counted as the check counts
// them: for a caller that has only those. A column past the end of its line
// is the line's end; a place past the end of the input is its end, on its
// last line.
ExcerptPlace placeOfLineAndColumn(std::string_view checkedBytes, std::uint32_t line, std::uint32_t column);

// Where faulty pieces end in the checked bytes, by the rule that marks them
// in an excerpt: after the piece's closing '>', before the next '<', at its
// third line break, at the end of the input, or at limit (the next error's
// place, so that pieces never overlap), whichever comes first; its first byte
// always belongs to it. For a face that marks the pieces in the bytes
// themselves, as an editor does: one object for the places of one check.
class FaultyPieces {
public:
    explicit FaultyPieces(std::string_view checkedBytes);
    std::uint64_t endOf(std::uint64_t offset, std::uint64_t limit) const;

private:
    std::string_view text;  // up to the end of the input, found once
};
