#include "error_excerpt.h"

#include <algorithm>

#include "excerpt.h"

// The excerpt view counts a CR LF pair as one position, and shows a CR as a
// line break; each piece puts CR before its LFs as the view needs it. The text
// before ends every line in CR LF; the faulty piece and the text after put no
// CR before an LF that they begin with, and the text after ends its last line
// in CR alone where the excerpt reached its last line.

namespace {

bool endsWith(const std::string& text, char c)
{
    return !text.empty() && text.back() == c;
}

std::size_t lineFeedsIn(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::string withCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + lineFeedsIn(text));
    for (const char c : text) {
        if (c == '\n' && !endsWith(out, '\r'))
            out += '\r';
        out += c;
    }
    return out;
}

// Puts CR in front of an LF, unless the piece is empty or already ends in CR.
void appendLineBreakCr(std::string& piece)
{
    if (!piece.empty() && !endsWith(piece, '\r'))
        piece += '\r';
}

}  // namespace

ErrorExcerpt::ErrorExcerpt(const Excerpt& excerpt) : startLine(excerpt.startLine), endLine(excerpt.endLine)
{
    const std::string_view text = excerpt.text;
    textBefore = withCrLf(text.substr(0, excerpt.pieceStart));

    std::int32_t linesInPiece = 0;
    const std::string_view piece = text.substr(excerpt.pieceStart, excerpt.pieceEnd - excerpt.pieceStart);
    errorText.reserve(piece.size() + lineFeedsIn(piece) + 4);
    for (const char c : piece) {
        if (c == '\n' || endsWith(errorText, '\r')) {
            appendLineBreakCr(errorText);
            ++linesInPiece;
        }
        errorText += c;
    }
    if (excerpt.pieceCut) {
        appendLineBreakCr(errorText);
        errorText += "...";
        return;
    }
    if (errorText.empty())
        errorText = endOfFileMarker;

    std::int32_t lineFeeds = 0;
    textAfter.reserve(text.size() - excerpt.pieceEnd + lineFeedsIn(text.substr(excerpt.pieceEnd)));
    for (const char c : text.substr(excerpt.pieceEnd)) {
        if (c == '\n') {
            appendLineBreakCr(textAfter);
            if (lineFeeds++ >= contextLines - linesInPiece)
                return;
        }
        textAfter += c;
    }
}
