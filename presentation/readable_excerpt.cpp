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

ReadableExcerpt readableExcerpt(const Excerpt& excerpt)
{
    const std::string_view text = excerpt.text;
    ReadableExcerpt parts;
    parts.before = wellFormedUtf8(text.substr(0, excerpt.pieceStart));
    parts.piece = wellFormedUtf8(text.substr(excerpt.pieceStart, excerpt.pieceEnd - excerpt.pieceStart));
    parts.after = wellFormedUtf8(text.substr(excerpt.pieceEnd));
    if (excerpt.pieceCut)
        parts.piece += parts.piece.empty() || parts.piece.back() != '\r' ? "\n..." : "...";
    else if (parts.piece.empty())
        parts.piece = endOfInputMark;
    return parts;
}
