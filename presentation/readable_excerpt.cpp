#include "readable_excerpt.h"

#include "excerpt.h"
#include "utf8.h"

std::string wellFormedUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A run of ASCII at once: most of any text.
        std::size_t run = i;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80)
            ++run;
        out.append(text, i, run - i);
        i = run;
        if (i == text.size())
            break;
        const utf8::Sequence sequence = utf8::sequenceAt(text, i);
        if (sequence.well)
            out.append(text.substr(i, sequence.length));
        else
            out += "\xEF\xBF\xBD";
        i += sequence.length;
    }
    return out;
}

// Read from the start, every byte that is no continuation byte begins a
// sequence of its own, so the character can be found from the offset back:
// the nearest such byte within three, if its sequence reaches the offset.
std::size_t characterStart(std::string_view text, std::size_t offset)
{
    std::size_t at = offset;
    while (at > 0 && offset - at < 3 && at < text.size() &&
           utf8::isContinuation(static_cast<unsigned char>(text[at])))
        --at;
    if (at == offset || at >= text.size() || utf8::isContinuation(static_cast<unsigned char>(text[at])))
        return offset;
    return at + utf8::sequenceAt(text, at).length > offset ? at : offset;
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
