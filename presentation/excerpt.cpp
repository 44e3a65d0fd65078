#include "excerpt.h"

#include <algorithm>

#include "text_places.h"

namespace {

constexpr std::uint32_t contextLines = 3;

// The byte of the delivered text at text[at] (a CR LF pair is its LF), and
// where the next one begins.
struct Delivered {
    char byte;
    std::size_t next;
};

Delivered deliveredAt(std::string_view text, std::size_t at)
{
    if (crLfAt(text, at))
        return {'\n', at + 2};
    return {text[at], at + 1};
}

// Appends text[from, to) as delivered: each CR LF pair as its LF.
void appendDelivered(std::string& out, std::string_view text, std::size_t from, std::size_t to)
{
    out.reserve(out.size() + (to - from));
    while (from < to) {
        const Delivered d = deliveredAt(text, from);
        out += d.byte;
        from = d.next;
    }
}

// The LFs just before the places, found going backward from each place no
// further than the place before it: the places of one check together cost a
// pass over the text, however long its lines.
class RecentLineFeeds {
public:
    // The positions of up to four LFs before offset, the nearest first.
    std::vector<std::size_t> before(std::string_view text, std::size_t offset)
    {
        std::vector<std::size_t> found;
        for (std::size_t at = offset; at > boundary && found.size() < contextLines + 1;)
            if (text[--at] == '\n')
                found.push_back(at);
        for (std::size_t i = 0; found.size() < contextLines + 1 && i < recent.size(); ++i)
            found.push_back(recent[i]);
        recent = found;
        boundary = offset;
        return found;
    }

private:
    std::size_t boundary = 0;
    std::vector<std::size_t> recent;
};

// A byte-order mark at the start of the file shows as blanks, each of its
// three bytes judged on its own where it stands on line 1.
void blankByteOrderMark(std::string& shown)
{
    static constexpr unsigned char mark[] = {0xEF, 0xBB, 0xBF};
    for (std::size_t k = 0; k < 3 && k < shown.size() && shown[k] != '\n'; ++k)
        if (static_cast<unsigned char>(shown[k]) == mark[k])
            shown[k] = ' ';
}

class Cutter {
public:
    Cutter(std::string_view text, Excerpt& excerpt, std::uint32_t errorLine)
        : text(text), excerpt(excerpt), errorLine(errorLine), line(errorLine)
    {
    }

    void cut(std::size_t offset, const std::vector<std::size_t>& lineFeedsBefore);

private:
    void takeBefore(std::size_t offset, const std::vector<std::size_t>& lineFeedsBefore);
    std::size_t takePiece(std::size_t at);
    void takeAfter(std::size_t at);
    void setEndLine(std::size_t pieceFrom);

    std::string_view text;
    Excerpt& excerpt;
    std::uint32_t errorLine;
    std::uint32_t line;
};

void Cutter::cut(std::size_t offset, const std::vector<std::size_t>& lineFeedsBefore)
{
    takeBefore(offset, lineFeedsBefore);
    const std::size_t pieceFrom = excerpt.text.size();
    const std::size_t after = takePiece(offset);
    excerpt.pieceStart = pieceFrom;
    excerpt.pieceEnd = excerpt.text.size();
    if (excerpt.pieceCut) {
        excerpt.endLine = line + 1;
        return;
    }
    takeAfter(after);
    setEndLine(pieceFrom);
}

// The lines before the error line, up to three, and the error line up to the
// place: from the fourth LF before the place, or from the start of the file.
void Cutter::takeBefore(std::size_t offset, const std::vector<std::size_t>& lineFeedsBefore)
{
    const std::size_t found = lineFeedsBefore.size();
    const std::size_t from = found > contextLines ? lineFeedsBefore[contextLines] + 1 : 0;
    excerpt.startLine = errorLine - static_cast<std::uint32_t>(std::min<std::size_t>(found, contextLines));
    appendDelivered(excerpt.text, text, from, offset);
    if (from == 0)
        blankByteOrderMark(excerpt.text);
}

// The faulty piece: it takes its first byte whatever it is, and ends after
// the next '>', before the next '<', at the end of the input, or at its third
// line break, where it is cut. A lone CR breaks the line as well. Returns
// where it ended.
std::size_t Cutter::takePiece(std::size_t from)
{
    std::size_t at = from;
    bool empty = true;
    char last = 0;  // the piece's last byte so far
    while (at < text.size()) {
        const Delivered d = deliveredAt(text, at);
        if (d.byte == '\n' || (!empty && last == '\r')) {
            ++line;
            if (line > errorLine + 2) {
                excerpt.pieceCut = true;
                break;
            }
        } else if (d.byte == '<' && !empty) {
            break;
        }
        const bool closes = d.byte == '>' && !empty;
        empty = false;
        last = d.byte;
        at = d.next;
        if (closes)
            break;
    }
    appendDelivered(excerpt.text, text, from, at);
    return at;
}

// The rest of the line where the piece ended, and the lines after it up to
// the third after the error line, each with its LF.
void Cutter::takeAfter(std::size_t from)
{
    const std::uint32_t linesInPiece = line - errorLine;
    std::uint32_t lineFeeds = 0;
    std::size_t at = from;
    while (at < text.size()) {
        const Delivered d = deliveredAt(text, at);
        at = d.next;
        if (d.byte == '\n') {
            ++line;
            if (lineFeeds++ >= contextLines - linesInPiece)
                break;
        }
    }
    appendDelivered(excerpt.text, text, from, at);
}

// The line after the last one shown: the line reached, and one more where
// the text ends inside a line (or at the place, at the end of the input).
void Cutter::setEndLine(std::size_t pieceFrom)
{
    const std::string& shown = excerpt.text;
    const bool openLine = shown.size() == pieceFrom || (shown.back() != '\n' && shown.back() != '\r');
    excerpt.endLine = line + (openLine ? 1 : 0);
}

}  // namespace

std::vector<Excerpt> cutExcerpts(std::string_view checkedBytes, const std::vector<ExcerptPlace>& places)
{
    const std::string_view text = inputOf(checkedBytes);
    RecentLineFeeds lineFeeds;
    std::vector<Excerpt> excerpts(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::size_t offset = static_cast<std::size_t>(std::min<std::uint64_t>(places[i].offset, text.size()));
        Cutter(text, excerpts[i], places[i].line).cut(offset, lineFeeds.before(text, offset));
    }
    return excerpts;
}

Excerpt cutExcerpt(std::string_view checkedBytes, ExcerptPlace place)
{
    return std::move(cutExcerpts(checkedBytes, {place}).front());
}

ExcerptPlace placeOfLineAndColumn(std::string_view checkedBytes, std::uint32_t line, std::uint32_t column)
{
    const std::string_view text = inputOf(checkedBytes);
    std::uint32_t atLine = 1;
    std::size_t lineStart = 0;
    while (atLine < line) {
        const std::size_t lf = text.find('\n', lineStart);
        if (lf == std::string_view::npos)
            return {text.size(), atLine};
        lineStart = lf + 1;
        ++atLine;
    }
    return {TextPlaces(text, true).after(lineStart, column - 1), line};
}
