#include "readable_excerpt.h"

#include "excerpt.h"
#include "utf8.h"

std::string wellFormedUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Sequence sequence = utf8::sequenceAt(text, i);
        if (sequence.well)
            out.append(text.substr(i, sequence.length));
        else
            out += "\xEF\xBF\xBD";
        i += sequence.length;
    }
    return out;
}

std::size_t characterStart(std::string_view text, std::size_t offset)
{
    for (std::size_t at = 0; at < offset;) {
        const std::size_t next = at + utf8::sequenceAt(text, at).length;
        if (next > offset)
            return at;
        at = next;
    }
    return offset;
}

// The piece begins with the whole character that its place falls in: a
// reader sees characters, not the bytes the check counts.
ReadableExcerpt readableExcerpt(const Excerpt& excerpt)
{
    const std::string_view text = excerpt.text;
    const std::size_t start = characterStart(text, excerpt.pieceStart);
    ReadableExcerpt parts;
    parts.before = wellFormedUtf8(text.substr(0, start));
    parts.piece = wellFormedUtf8(text.substr(start, excerpt.pieceEnd - start));
    parts.after = wellFormedUtf8(text.substr(excerpt.pieceEnd));
    if (excerpt.pieceCut)
        parts.piece += parts.piece.empty() || parts.piece.back() != '\r' ? "\n..." : "...";
    else if (parts.piece.empty())
        parts.piece = endOfInputMark;
    return parts;
}
