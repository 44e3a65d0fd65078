#include "positions.h"

#include <algorithm>
#include <cstring>

#include "utf8.h"

namespace {

bool continuationAt(std::string_view text, std::size_t at)
{
    return at < text.size() && utf8::isContinuation(static_cast<unsigned char>(text[at]));
}

// The code units of text[from, to): every byte that begins a character is
// one, a lead byte of four bytes one more.
std::uint32_t unitsIn(std::string_view text, std::size_t from, std::size_t to, PositionEncoding encoding)
{
    if (encoding == PositionEncoding::utf8)
        return static_cast<std::uint32_t>(to - from);
    std::uint32_t units = 0;
    for (std::size_t i = from; i < to; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        units += static_cast<std::uint32_t>(!utf8::isContinuation(byte)) + static_cast<std::uint32_t>((byte & 0xF8) == 0xF0);
    }
    return units;
}

// The start of the character that holds text[at], no further back than floor.
std::size_t characterStart(std::string_view text, std::size_t at, std::size_t floor)
{
    while (at > floor && continuationAt(text, at))
        --at;
    return at;
}

// Where the character that begins at text[at] ends, within its line.
std::size_t characterEnd(std::string_view text, std::size_t at, std::size_t lineEnd)
{
    ++at;
    while (at < lineEnd && continuationAt(text, at))
        ++at;
    return at;
}

// Whether text[i], which has a byte after it, ends a line: an LF, or a CR
// that no LF follows.
inline unsigned endsLine(const unsigned char* bytes, std::size_t i)
{
    return static_cast<unsigned>(bytes[i] == '\n') + static_cast<unsigned>((bytes[i] == '\r') & (bytes[i + 1] != '\n'));
}

// The line breaks that end in text[from, to). In runs of 240 bytes, each
// counted in a single byte without a branch, which compilers turn into vector
// instructions (as the reader counts its LFs): a walk over many short lines
// costs no call for each.
std::size_t lineBreaksIn(std::string_view text, std::size_t from, std::size_t to)
{
    constexpr std::size_t run = 240;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t withNext = std::min(to, text.size() - 1);  // the bytes that have one after them
    std::size_t count = 0;
    std::size_t i = from;
    for (; i + run <= withNext; i += run) {
        unsigned char inRun = 0;
        for (std::size_t k = i; k < i + run; ++k)
            inRun = static_cast<unsigned char>(inRun + endsLine(bytes, k));
        count += inRun;
    }
    for (; i < withNext; ++i)
        count += endsLine(bytes, i);
    if (to == text.size() && to > from)
        count += static_cast<std::size_t>(bytes[to - 1] == '\n' || bytes[to - 1] == '\r');
    return count;
}

// Where the line that holds text[at] begins, no further back than floor:
// after the last LF or CR before it (an LF that follows a CR is found first).
std::size_t lineStartBefore(std::string_view text, std::size_t at, std::size_t floor)
{
    while (at > floor && text[at - 1] != '\n' && text[at - 1] != '\r')
        --at;
    return at;
}

// How far lines are skipped by counting before they are walked one by one.
constexpr std::size_t countedBlock = 64 * 1024;

}  // namespace

std::size_t byteOrderMarkLength(std::string_view text)
{
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

std::size_t LineBreaks::next(char byte, Search& search, std::size_t from)
{
    // The byte found before is still the first at or after from, unless from
    // lies before where that search began or beyond what it found.
    if (from < search.from || from > search.found) {
        const void* hit = from < text.size() ? std::memchr(text.data() + from, byte, text.size() - from) : nullptr;
        search.from = from;
        search.found = hit == nullptr ? text.size() : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
    }
    return search.found;
}

LineBreaks::Break LineBreaks::after(std::size_t from)
{
    const std::size_t lf = next('\n', lineFeed, from);
    const std::size_t cr = next('\r', carriageReturn, from);
    if (cr < lf)
        return {cr, cr + 1 == lf && lf < text.size() ? std::size_t{2} : std::size_t{1}};
    if (lf < text.size())
        return {lf, 1};
    return {text.size(), 0};
}

PositionFinder::PositionFinder(std::string_view text, PositionEncoding encoding)
    : text(text), encoding(encoding)
{
    startOver();
}

void PositionFinder::startOver()
{
    position = Position{};
    counted = byteOrderMarkLength(text);
}

Position PositionFinder::at(std::size_t offset)
{
    offset = std::min(offset, text.size());
    if (offset < counted) {
        startOver();
        offset = std::max(offset, counted);
    }
    // Between CR and LF: the end of the line.
    if (offset > counted && offset < text.size() && text[offset - 1] == '\r' && text[offset] == '\n')
        --offset;
    if (const std::size_t lineBreaks = lineBreaksIn(text, counted, offset); lineBreaks > 0) {
        position.line += static_cast<std::uint32_t>(lineBreaks);
        position.character = 0;
        counted = lineStartBefore(text, offset, counted);
    }
    offset = characterStart(text, offset, counted);
    position.character += unitsIn(text, counted, offset, encoding);
    counted = offset;
    return position;
}

namespace {

// Where a line begins, found by going on from a line that begins at at.
std::size_t lineStartOf(std::string_view text, std::uint32_t line, std::uint32_t fromLine, std::size_t at)
{
    std::uint32_t linesLeft = line - fromLine;
    // Blocks with fewer line breaks than the lines still to go are passed whole.
    while (linesLeft > 0 && text.size() - at > countedBlock) {
        const std::size_t lineBreaks = lineBreaksIn(text, at, at + countedBlock);
        if (lineBreaks >= linesLeft)
            break;
        linesLeft -= static_cast<std::uint32_t>(lineBreaks);
        at += countedBlock;
    }
    LineBreaks breaks(text);
    for (; linesLeft > 0; --linesLeft) {
        const LineBreaks::Break lineBreak = breaks.after(at);
        if (lineBreak.length == 0)
            return text.size();
        at = lineBreak.at + lineBreak.length;
    }
    return at;
}

// The offset of a character of the line that begins at at.
std::size_t characterOffset(std::string_view text, std::size_t at, std::uint32_t character, PositionEncoding encoding)
{
    if (at == text.size())
        return at;
    const std::size_t lineEnd = LineBreaks(text).after(at).at;
    // A run of bytes holds at most as many units as bytes: the run as long
    // as the units still wanted is taken whole, and what is left then is
    // shorter, so that a long line costs a few passes over it, not a step
    // for each character.
    std::uint32_t units = 0;
    while (at < lineEnd && units < character) {
        const std::size_t run = std::min<std::size_t>(character - units, lineEnd - at);
        const std::size_t runEnd = characterStart(text, at + run, at);
        if (runEnd > at) {
            units += unitsIn(text, at, runEnd, encoding);
            at = runEnd;
            continue;
        }
        // One character wider than the units still wanted: within it, its start.
        const std::size_t next = characterEnd(text, at, lineEnd);
        const std::uint32_t width = unitsIn(text, at, next, encoding);
        if (units + width > character)
            break;
        units += width;
        at = next;
    }
    return at;
}

}  // namespace

std::size_t offsetOf(std::string_view text, Position position, PositionEncoding encoding)
{
    const std::size_t lineStart = lineStartOf(text, position.line, 0, byteOrderMarkLength(text));
    return characterOffset(text, lineStart, position.character, encoding);
}

std::size_t offsetOf(std::string_view text, Position position, PositionEncoding encoding, Position from,
                     std::size_t fromOffset)
{
    if (position.line < from.line)
        return offsetOf(text, position, encoding);
    if (fromOffset >= text.size())
        return text.size();  // nothing lies after the end
    const std::size_t fromLineStart = std::max(lineStartBefore(text, fromOffset, 0), byteOrderMarkLength(text));
    const std::size_t lineStart = lineStartOf(text, position.line, from.line, fromLineStart);
    return characterOffset(text, lineStart, position.character, encoding);
}
