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
    : text(text), encoding(encoding), breaks(text)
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
    for (;;) {
        const LineBreaks::Break lineBreak = breaks.after(counted);
        if (lineBreak.length == 0 || offset <= lineBreak.at)
            break;
        if (offset < lineBreak.at + lineBreak.length) {
            offset = lineBreak.at;  // between CR and LF: the end of the line
            break;
        }
        ++position.line;
        position.character = 0;
        counted = lineBreak.at + lineBreak.length;
    }
    offset = characterStart(text, offset, counted);
    position.character += unitsIn(text, counted, offset, encoding);
    counted = offset;
    return position;
}

std::size_t offsetOf(std::string_view text, Position position, PositionEncoding encoding)
{
    LineBreaks breaks(text);
    std::size_t at = byteOrderMarkLength(text);
    for (std::uint32_t line = 0; line < position.line; ++line) {
        const LineBreaks::Break lineBreak = breaks.after(at);
        if (lineBreak.length == 0)
            return text.size();
        at = lineBreak.at + lineBreak.length;
    }
    const std::size_t lineEnd = breaks.after(at).at;
    // A run of bytes holds at most as many units as bytes: the run as long
    // as the units still wanted is taken whole, and what is left then is
    // shorter, so that a long line costs a few passes over it, not a step
    // for each character.
    std::uint32_t units = 0;
    while (at < lineEnd && units < position.character) {
        const std::size_t run = std::min<std::size_t>(position.character - units, lineEnd - at);
        const std::size_t runEnd = characterStart(text, at + run, at);
        if (runEnd > at) {
            units += unitsIn(text, at, runEnd, encoding);
            at = runEnd;
            continue;
        }
        // One character wider than the units still wanted: within it, its start.
        const std::size_t next = characterEnd(text, at, lineEnd);
        const std::uint32_t width = unitsIn(text, at, next, encoding);
        if (units + width > position.character)
            break;
        units += width;
        at = next;
    }
    return at;
}
