#include "excerpt.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>

#include "text_places.h"
#include "utf8.h"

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

// Appends text[from, to) as delivered: each CR LF pair as its LF. The runs
// without CR, nearly all of it, are copied whole.
void appendDelivered(std::string& out, std::string_view text, std::size_t from, std::size_t to)
{
    out.reserve(out.size() + (to - from));
    while (from < to) {
        const void* cr = std::memchr(text.data() + from, '\r', to - from);
        const std::size_t runEnd = cr == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(cr) - text.data());
        out.append(text, from, runEnd - from);
        from = runEnd;
        if (from < to) {
            const Delivered d = deliveredAt(text, from);
            out += d.byte;
            from = d.next;
        }
    }
}

// Up to four LFs before a place, the nearest first.
class LineFeedsBefore {
public:
    std::size_t size() const { return count; }
    std::size_t operator[](std::size_t i) const { return at[i]; }
    bool full() const { return count == at.size(); }
    void add(std::size_t lineFeed) { at[count++] = lineFeed; }

private:
    std::array<std::size_t, contextLines + 1> at{};
    std::size_t count = 0;
};

// The LFs just before the places, found going backward from each place no
// further than the place before it: the places of one check together cost a
// pass over the text, however long its lines.
class RecentLineFeeds {
public:
    LineFeedsBefore before(std::string_view text, std::size_t offset)
    {
        LineFeedsBefore found;
        for (std::size_t at = offset; at > boundary && !found.full();)
            if (text[--at] == '\n')
                found.add(at);
        for (std::size_t i = 0; !found.full() && i < recent.size(); ++i)
            found.add(recent[i]);
        recent = found;
        boundary = offset;
        return found;
    }

private:
    std::size_t boundary = 0;
    LineFeedsBefore recent;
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

// Where the faulty piece that begins at from ends: it takes its first byte
// whatever it is, and ends after the next '>', before the next '<', at the
// end of the input or at limit, or at its third line break, where it is cut.
// A lone CR breaks the line as well. Also the line it ends on, counted from
// the error line, and how far its first window bytes reach.
struct PieceEnd {
    std::size_t end;
    std::size_t windowEnd;
    std::uint32_t line;
    bool cut;
};

PieceEnd findPieceEnd(std::string_view text, std::size_t from, std::size_t limit, std::uint32_t errorLine,
                      std::size_t window)
{
    PieceEnd piece{from, from, errorLine, false};
    bool empty = true;
    char last = 0;  // the piece's last byte so far
    while (piece.end < text.size() && piece.end < limit) {
        const Delivered d = deliveredAt(text, piece.end);
        if (d.byte == '\n' || (!empty && last == '\r')) {
            ++piece.line;
            if (piece.line > errorLine + 2) {
                piece.cut = true;
                break;
            }
        } else if (d.byte == '<' && !empty) {
            break;
        }
        const bool closes = d.byte == '>' && !empty;
        empty = false;
        last = d.byte;
        piece.end = d.next;
        if (piece.end - from <= window)
            piece.windowEnd = piece.end;
        if (closes)
            break;
    }
    return piece;
}

class Cutter {
public:
    Cutter(std::string_view text, Excerpt& excerpt, std::uint32_t errorLine)
        : text(text), excerpt(excerpt), errorLine(errorLine), line(errorLine)
    {
    }

    void cut(std::size_t offset, const LineFeedsBefore& lineFeedsBefore);

private:
    void takeBefore(std::size_t offset, const LineFeedsBefore& lineFeedsBefore);
    std::size_t takePiece(std::size_t at);
    void takeAfter(std::size_t at);
    void setEndLine(std::size_t pieceFrom);

    std::string_view text;
    Excerpt& excerpt;
    std::uint32_t errorLine;
    std::uint32_t line;
};

void Cutter::cut(std::size_t offset, const LineFeedsBefore& lineFeedsBefore)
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
void Cutter::takeBefore(std::size_t offset, const LineFeedsBefore& lineFeedsBefore)
{
    const std::size_t found = lineFeedsBefore.size();
    const std::size_t from = found > contextLines ? lineFeedsBefore[contextLines] + 1 : 0;
    excerpt.startLine = errorLine - static_cast<std::uint32_t>(std::min<std::size_t>(found, contextLines));
    appendDelivered(excerpt.text, text, from, offset);
    if (from == 0)
        blankByteOrderMark(excerpt.text);
}

// The faulty piece, whole (see findPieceEnd). Returns where it ended.
std::size_t Cutter::takePiece(std::size_t from)
{
    const PieceEnd piece = findPieceEnd(text, from, text.size(), errorLine, text.size());
    line = piece.line;
    excerpt.pieceCut = piece.cut;
    excerpt.pieceEndOffset = piece.end;
    appendDelivered(excerpt.text, text, from, piece.end);
    return piece.end;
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

// ---------------------------------------------------------------------------
// Lines cut to a window around the place.

constexpr char cutMark[] = "\u2026";  // "…"

// The LFs after the places, found going forward from the furthest point
// searched so far: for places given in order, all of them together cost one
// pass over the text.
class ComingLineFeeds {
public:
    // The LFs before the place of the next excerpt are never asked for again.
    void forgetBefore(std::size_t place)
    {
        while (!known.empty() && known.front() < place)
            known.pop_front();
    }

    // The first LF at or after from, or npos where the text has none.
    std::size_t first(std::string_view text, std::size_t from)
    {
        const auto it = std::lower_bound(known.begin(), known.end(), from);
        if (it != known.end())
            return *it;
        searched = std::max(searched, from);
        if (searched >= text.size())
            return std::string_view::npos;
        const void* lf = std::memchr(text.data() + searched, '\n', text.size() - searched);
        if (lf == nullptr) {
            searched = text.size();
            return std::string_view::npos;
        }
        const auto found = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data());
        known.push_back(found);
        searched = found + 1;
        return found;
    }

private:
    std::deque<std::size_t> known;  // LFs found, in order
    std::size_t searched = 0;       // the text before this needs no search
};

// A cut that falls inside a character moves to its start, so that no broken
// character is shown.
std::size_t toCharacterStart(std::string_view text, std::size_t at, std::size_t floor)
{
    while (at > floor && at < text.size() && utf8::isContinuation(static_cast<unsigned char>(text[at])))
        --at;
    return at;
}

// The end of a line's content: its LF, or the CR of its CR LF pair.
std::size_t contentEnd(std::string_view text, std::size_t lineStart, std::size_t lineFeed)
{
    return lineFeed > lineStart && text[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed;
}

class WindowCutter {
public:
    WindowCutter(std::string_view text, Excerpt& excerpt, std::uint32_t errorLine, std::size_t window,
                 ComingLineFeeds& coming)
        : text(text), excerpt(excerpt), errorLine(errorLine), line(errorLine), window(window), coming(coming)
    {
    }

    void cut(std::size_t offset, const LineFeedsBefore& lineFeedsBefore, std::size_t nextPlace);

private:
    void appendWindow(std::size_t from, std::size_t to, std::size_t keepFrom, std::size_t keepTo);
    std::size_t takePiece(std::size_t from, std::size_t limit);
    void takeAfter(std::size_t from);

    std::string_view text;
    Excerpt& excerpt;
    std::uint32_t errorLine;
    std::uint32_t line;
    std::size_t window;
    ComingLineFeeds& coming;
    std::size_t columnsFrom = 0;  // every line keeps the columns from here...
    std::size_t columnsTo = 0;    // ...to here
};

// Appends the bytes of [from, to), a part of one line without its line end,
// that lie in [keepFrom, keepTo), with a mark where bytes were left out.
void WindowCutter::appendWindow(std::size_t from, std::size_t to, std::size_t keepFrom, std::size_t keepTo)
{
    std::size_t a = std::clamp(keepFrom, from, to);
    if (a > from)
        a = toCharacterStart(text, a, from);
    std::size_t b = std::clamp(keepTo, a, to);
    if (b < to)
        b = toCharacterStart(text, b, a);
    if (a > from)
        excerpt.text += cutMark;
    excerpt.text.append(text, a, b - a);
    if (b < to)
        excerpt.text += cutMark;
}

void WindowCutter::cut(std::size_t offset, const LineFeedsBefore& lineFeedsBefore, std::size_t nextPlace)
{
    const std::size_t found = lineFeedsBefore.size();
    const std::size_t lineStart = found > 0 ? lineFeedsBefore[0] + 1 : 0;
    const std::size_t column = offset - lineStart;
    columnsFrom = column > window ? column - window : 0;
    columnsTo = column + window;

    // Up to three lines before the error line, each with its LF.
    const std::size_t before = std::min<std::size_t>(found, contextLines);
    excerpt.startLine = errorLine - static_cast<std::uint32_t>(before);
    for (std::size_t k = before; k > 0; --k) {
        const std::size_t start = found > k ? lineFeedsBefore[k] + 1 : 0;
        const std::size_t lf = lineFeedsBefore[k - 1];
        appendWindow(start, contentEnd(text, start, lf), start + columnsFrom, start + columnsTo);
        excerpt.text += '\n';
    }
    // The error line up to the place.
    appendWindow(lineStart, offset, lineStart + columnsFrom, offset);
    // Shown from the file's first byte on: line 1, not cut at its start.
    if (found <= contextLines && columnsFrom == 0)
        blankByteOrderMark(excerpt.text);

    excerpt.pieceStart = excerpt.text.size();
    const std::size_t after = takePiece(offset, std::max(nextPlace, offset + 1));
    excerpt.pieceEnd = excerpt.text.size();
    if (excerpt.pieceCut) {
        excerpt.endLine = line + 1;
        return;
    }
    takeAfter(after);
    const std::string& shown = excerpt.text;
    const bool openLine = shown.size() == excerpt.pieceStart || (shown.back() != '\n' && shown.back() != '\r');
    excerpt.endLine = line + (openLine ? 1 : 0);
}

// The faulty piece, ended as the whole lines' cutter ends it, but not past
// limit (the next place, so that pieces never overlap); of it the first
// window bytes are kept. Returns where it ended.
std::size_t WindowCutter::takePiece(std::size_t from, std::size_t limit)
{
    const PieceEnd piece = findPieceEnd(text, from, limit, errorLine, window);
    line = piece.line;
    excerpt.pieceCut = piece.cut;
    excerpt.pieceEndOffset = piece.end;
    std::size_t kept = piece.windowEnd;
    // At least the piece's first character stays.
    if (kept < piece.end) {
        std::size_t firstEnd = from + 1;
        while (firstEnd < piece.end && utf8::isContinuation(static_cast<unsigned char>(text[firstEnd])))
            ++firstEnd;
        kept = std::max(toCharacterStart(text, kept, from), firstEnd);
    }
    appendDelivered(excerpt.text, text, from, kept);
    if (kept < piece.end)
        excerpt.text += cutMark;
    return piece.end;
}

// The rest of the line where the piece ended (window bytes of it), and the
// lines after it up to the third after the error line, each in the columns
// of the window.
void WindowCutter::takeAfter(std::size_t from)
{
    const std::uint32_t linesInPiece = line - errorLine;
    std::uint32_t lineFeeds = 0;
    std::size_t at = from;
    bool restOfPieceLine = true;
    while (at < text.size()) {
        const std::size_t lf = coming.first(text, at);
        const std::size_t end = lf == std::string_view::npos ? text.size() : contentEnd(text, at, lf);
        if (restOfPieceLine)
            appendWindow(at, end, at, at + window);
        else
            appendWindow(at, end, at + columnsFrom, at + columnsTo);
        restOfPieceLine = false;
        if (lf == std::string_view::npos)
            break;
        excerpt.text += '\n';
        ++line;
        at = lf + 1;
        if (lineFeeds++ >= contextLines - linesInPiece)
            break;
    }
}

}  // namespace

// The LFs around the places so far, found once for all of them.
struct ExcerptCutter::LineFeeds {
    RecentLineFeeds before;
    ComingLineFeeds after;
};

ExcerptCutter::ExcerptCutter(std::string_view checkedBytes)
    : text(inputOf(checkedBytes)), lineFeeds(std::make_unique<LineFeeds>())
{
}

ExcerptCutter::~ExcerptCutter() = default;

Excerpt ExcerptCutter::cut(ExcerptPlace place, std::uint64_t nextOffset, std::size_t lineWindow)
{
    Excerpt excerpt;
    const auto inText = [&](std::uint64_t offset) {
        return static_cast<std::size_t>(std::min<std::uint64_t>(offset, text.size()));
    };
    const std::size_t offset = inText(place.offset);
    if (lineWindow == 0) {
        Cutter(text, excerpt, place.line).cut(offset, lineFeeds->before.before(text, offset));
        return excerpt;
    }
    lineFeeds->after.forgetBefore(offset);
    WindowCutter(text, excerpt, place.line, lineWindow, lineFeeds->after)
        .cut(offset, lineFeeds->before.before(text, offset), inText(nextOffset));
    return excerpt;
}

std::vector<Excerpt> cutExcerpts(std::string_view checkedBytes, const std::vector<ExcerptPlace>& places,
                                 std::size_t lineWindow)
{
    ExcerptCutter cutter(checkedBytes);
    std::vector<Excerpt> excerpts;
    excerpts.reserve(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::uint64_t next = i + 1 < places.size() ? places[i + 1].offset : checkedBytes.size();
        excerpts.push_back(cutter.cut(places[i], next, lineWindow));
    }
    return excerpts;
}

Excerpt cutExcerpt(std::string_view checkedBytes, ExcerptPlace place)
{
    return ExcerptCutter(checkedBytes).cut(place, checkedBytes.size(), 0);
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

FaultyPieces::FaultyPieces(std::string_view checkedBytes) : text(inputOf(checkedBytes)) {}

std::uint64_t FaultyPieces::endOf(std::uint64_t offset, std::uint64_t limit) const
{
    const auto inText = [&](std::uint64_t at) {
        return static_cast<std::size_t>(std::min<std::uint64_t>(at, text.size()));
    };
    return findPieceEnd(text, inText(offset), inText(std::max(limit, offset + 1)), 0, 0).end;
}
