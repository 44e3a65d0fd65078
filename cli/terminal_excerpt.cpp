#include "terminal_excerpt.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "display_width.h"
#include "excerpt.h"
#include "readable_excerpt.h"
#include "utf8.h"
#include "visible_text.h"

namespace {

constexpr char red[] = "\x1b[31m";
constexpr char plain[] = "\x1b[0m";
constexpr char ellipsis[] = "\xE2\x80\xA6";  // "…"
constexpr std::size_t tabStop = 8;
// The text columns of an excerpt line, whatever the terminal says: at least
// enough to show a piece with some context, at most what keeps one error
// within a few kilobytes.
constexpr std::size_t narrowestText = 20;
constexpr std::size_t widestText = 300;
// Characters that take no column of their own, shown at most this many times
// a line, so that a line of nothing else stays short as well.
constexpr std::size_t zeroWidthPerLine = 64;

struct Segment {
    std::string text;  // UTF-8, ready for the terminal
    bool faulty = false;
};

using Line = std::vector<Segment>;

// Collects the decoded pieces into lines. A lone CR is a byte of the file,
// shown as a symbol, except where the excerpt itself counts it as a line end:
// inside the faulty piece, and at the very end of the text after it.
class LineCollector {
public:
    enum class Piece { before, faulty, after };

    void add(const std::string& utf8, Piece piece)
    {
        const bool faulty = piece == Piece::faulty;
        startSegment(faulty);
        for (std::size_t i = 0; i < utf8.size();) {
            const utf8::Sequence sequence = utf8::sequenceAt(utf8, i);
            const char32_t c = sequence.value;
            const bool last = i + sequence.length == utf8.size();
            if (c == '\r' && !last && utf8[i + 1] == '\n') {
                // the LF ends the line
            } else if (c == '\n' || (c == '\r' && (faulty || (last && piece == Piece::after)))) {
                lines.emplace_back();
                startSegment(faulty);
            } else if (c != '\t' && !visibleText::formOf(c).empty()) {
                append(visibleText::formOf(c));
            } else {
                lines.back().back().text.append(utf8, i, sequence.length);
            }
            i += sequence.length;
        }
    }

    std::vector<Line> finish()
    {
        if (lines.size() > 1 && isEmpty(lines.back()))
            lines.pop_back();  // the excerpt ends with a line break
        return std::move(lines);
    }

private:
    static bool isEmpty(const Line& line)
    {
        for (const Segment& segment : line)
            if (!segment.text.empty())
                return false;
        return true;
    }

    void startSegment(bool faulty) { lines.back().push_back(Segment{std::string(), faulty}); }
    void append(const std::string& shown) { lines.back().back().text += shown; }

    std::vector<Line> lines = std::vector<Line>(1);
};

// One character of a line as the terminal shows it, at its column.
struct Character {
    std::string_view text;
    std::size_t column;
    std::size_t width;
    bool faulty;
    bool tab;
};

// Calls visit(Character) for every character of the line, left to right;
// stops early when visit returns false.
template <class Visit>
void forEachCharacter(const Line& line, Visit&& visit)
{
    std::size_t column = 0;
    for (const Segment& segment : line) {
        const std::string_view text = segment.text;
        for (std::size_t i = 0; i < text.size();) {
            const utf8::Sequence sequence = utf8::sequenceAt(text, i);
            const bool tab = sequence.value == '\t';
            const std::size_t width =
                tab ? tabStop - column % tabStop : static_cast<std::size_t>(displayWidth(sequence.value));
            if (!visit(Character{text.substr(i, sequence.length), column, width, segment.faulty, tab}))
                return;
            column += width;
            i += sequence.length;
        }
    }
}

std::size_t widthOf(const Line& line)
{
    std::size_t width = 0;
    forEachCharacter(line, [&](const Character& c) {
        width = c.column + c.width;
        return true;
    });
    return width;
}

// The columns of the faulty piece on the line where it starts. A piece that
// starts with its line break is marked by one '^' after the line's text.
struct Mark {
    std::size_t start = 0;
    std::size_t end = 0;
};

bool holdsPieceStart(const Line& line)
{
    for (const Segment& segment : line)
        if (segment.faulty)
            return true;
    return false;
}

Mark markOf(const Line& line)
{
    Mark mark;
    bool found = false;
    forEachCharacter(line, [&](const Character& c) {
        if (c.faulty) {
            if (!found)
                mark.start = c.column;
            found = true;
            mark.end = c.column + c.width;
        }
        return found ? c.faulty : true;
    });
    if (!found)
        mark.start = widthOf(line);
    mark.end = std::max(mark.end, mark.start + 1);
    return mark;
}

// The columns [from, to) shown of every line. A cut on the left takes one
// column for its "…", and so does one on the right.
struct Window {
    std::size_t from = 0;
    std::size_t to = 0;
};

Window chooseWindow(std::size_t widest, Mark mark, std::size_t room)
{
    if (widest <= room)
        return {0, widest};
    if (mark.end <= room - 1)
        return {0, room - 1};
    const std::size_t span = room - 2;
    const std::size_t markWidth = mark.end - mark.start;
    // Context on both sides of a piece that fits; of a longer one its start,
    // with a little of what precedes it.
    const std::size_t lead = markWidth < span ? (span - markWidth) / 2 : span / 4;
    const std::size_t from = mark.start - std::min(mark.start, lead);
    if (from == 0)
        return {0, room - 1};
    if (from + span >= widest)
        return {widest - (room - 1), widest};
    return {from, from + span};
}

void appendLine(std::string& out, const Line& line, Window window, bool color)
{
    const std::size_t width = widthOf(line);
    if (window.from > 0 && width > 0)
        out += ellipsis;
    bool inRed = false;
    std::size_t zeroWidthShown = 0;
    forEachCharacter(line, [&](const Character& c) {
        if (c.column >= window.to)
            return false;
        if (c.column + c.width <= window.from && !(c.width == 0 && c.column == window.from))
            return true;
        if (c.width == 0 && ++zeroWidthShown > zeroWidthPerLine)
            return true;
        if (color && c.faulty != inRed) {
            out += c.faulty ? red : plain;
            inRed = c.faulty;
        }
        const std::size_t first = std::max(c.column, window.from);
        const std::size_t last = std::min(c.column + c.width, window.to);
        if (c.tab || first != c.column || last != c.column + c.width)
            out.append(last - first, ' ');  // a tab, or a wide character cut in two
        else
            out += c.text;
        return true;
    });
    if (inRed)
        out += plain;
    if (width > window.to)
        out += ellipsis;
    out += '\n';
}

std::string markerLine(Mark mark, Window window, bool color)
{
    std::string out(window.from > 0 ? 1 : 0, ' ');
    out.append(mark.start - window.from, ' ');
    const std::size_t end = window.to > mark.start ? std::min(mark.end, window.to) : mark.start + 1;
    const std::string marks(std::max<std::size_t>(end - mark.start, 1), '^');
    out += color ? red + marks + plain : marks;
    return out + '\n';
}

}  // namespace

std::string renderExcerpt(const Excerpt& excerpt, bool color, std::size_t width)
{
    const ReadableExcerpt pieces = readableExcerpt(excerpt);
    LineCollector collector;
    collector.add(pieces.before, LineCollector::Piece::before);
    collector.add(pieces.piece, LineCollector::Piece::faulty);
    collector.add(pieces.after, LineCollector::Piece::after);
    const std::vector<Line> lines = collector.finish();

    const std::size_t gutterWidth = std::to_string(excerpt.startLine + lines.size() - 1).size();
    const std::size_t frame = gutterWidth + 3;  // the gutter and " | "
    const std::size_t room = std::clamp(width > frame ? width - frame : 0, narrowestText, widestText);

    std::size_t widest = 0;
    std::size_t marked = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        widest = std::max(widest, widthOf(lines[i]));
        if (marked == lines.size() && holdsPieceStart(lines[i]))
            marked = i;
    }
    const Mark mark = marked < lines.size() ? markOf(lines[marked]) : Mark{};
    const Window window = chooseWindow(std::max(widest, mark.end), mark, room);

    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string number = std::to_string(excerpt.startLine + i);
        out += std::string(gutterWidth - number.size(), ' ') + number + " | ";
        appendLine(out, lines[i], window, color);
        if (i == marked)
            out += std::string(gutterWidth, ' ') + " | " + markerLine(mark, window, color);
    }
    return out;
}
