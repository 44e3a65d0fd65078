/*
 * Turns byte-range repairs of a text into a unified diff. changesOf first merges repairs that
 * touch a shared line into line-level changes, trimmed of lines that stay equal. unifiedDiff then
 * groups changes close enough to share context into hunks. It writes each hunk with its header and
 * keeps in shift how far earlier hunks moved the new line numbers.
 */
#include "unified_diff.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t context = 3;

// The lines of a text, each with its LF; the last may lack one.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without a further LF, find gives npos and the min picks the last byte, so the rest
        // becomes one line: "a\nb" yields "a\n" and "b".
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

// Where each line of the text begins, and the line that holds an offset.
class LineStarts {
public:
    explicit LineStarts(std::string_view text) : size(text.size())
    {
        // A start is recorded only after an LF that is not the text's last byte, so an offset at
        // the very end maps to the last line, not to one past it.
        starts.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n' && i + 1 < text.size())
                starts.push_back(i + 1);
    }
    std::size_t lineOf(std::size_t offset) const
    {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    }
    std::size_t begin(std::size_t line) const { return starts[line]; }
    std::size_t end(std::size_t line) const { return line + 1 < starts.size() ? starts[line + 1] : size; }

private:
    std::vector<std::size_t> starts;
    std::size_t size;
};

// Lines [oldStart, oldStart + oldCount) of the original become newLines.
struct Change {
    std::size_t oldStart;
    std::size_t oldCount;
    std::vector<std::string> newLines;
};

// The repairs that share a line make one change of the lines they touch;
// lines that come out the same at either end are no part of it.
std::vector<Change> changesOf(std::string_view original, const std::vector<Repair>& repairs)
{
    const LineStarts lines(original);
    std::vector<Change> changes;
    for (std::size_t r = 0; r < repairs.size();) {
        const std::size_t first = lines.lineOf(repairs[r].begin);
        std::size_t last = lines.lineOf(repairs[r].end);
        // The new text begins with the untouched head of the first line. The subtractions here and
        // below rely on repairs coming in order of begin, each at or after the previous one's end.
        std::string text(original.substr(lines.begin(first), repairs[r].begin - lines.begin(first)));
        for (;;) {
            text += repairs[r].replacement;
            const std::size_t done = repairs[r].end;
            ++r;
            // A next repair that begins on a line already in the change joins it, and may stretch
            // the change to the line where that repair ends.
            if (r < repairs.size() && lines.lineOf(repairs[r].begin) <= last) {
                last = std::max(last, lines.lineOf(repairs[r].end));
                text += original.substr(done, repairs[r].begin - done);
                continue;
            }
            text += original.substr(done, lines.end(last) - done);
            break;
        }
        Change change{first, last + 1 - first, {}};
        for (const std::string_view line : linesOf(text))
            change.newLines.emplace_back(line);
        const auto oldLine = [&](std::size_t i) {
            return original.substr(lines.begin(i), lines.end(i) - lines.begin(i));
        };
        // Equal lines at the front are dropped first, moving oldStart down. Both loops stop once
        // either side is empty, so a change may end up with only removals or only additions.
        while (change.oldCount > 0 && !change.newLines.empty() && oldLine(change.oldStart) == change.newLines.front()) {
            ++change.oldStart;
            --change.oldCount;
            change.newLines.erase(change.newLines.begin());
        }
        while (change.oldCount > 0 && !change.newLines.empty() &&
               oldLine(change.oldStart + change.oldCount - 1) == change.newLines.back()) {
            --change.oldCount;
            change.newLines.pop_back();
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

// A hunk's range as diff writes it: a single line without its count, an
// empty range at the line before it.
std::string range(std::size_t start, std::size_t count)
{
    // range(4, 1) gives "5", range(4, 3) gives "5,3", and the empty range range(4, 0) gives "4,0".
    if (count == 1)
        return std::to_string(start + 1);
    return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

void addLine(std::string& out, char mark, std::string_view line)
{
    out += mark;
    out += line;
    // A line without its LF gets one, then diff's marker line, so the next output line still
    // starts fresh.
    if (line.empty() || line.back() != '\n')
        out += "\n\\ No newline at end of file\n";
}

// The hunk of changes [first, last], with its context.
std::string hunk(const std::vector<std::string_view>& oldLines, const std::vector<Change>& changes,
                 std::size_t first, std::size_t last, std::ptrdiff_t shift)
{
    // The hunk spans up to three lines before the first change and up to three after the last,
    // clipped at both ends of the file.
    const std::size_t from = changes[first].oldStart > context ? changes[first].oldStart - context : 0;
    const std::size_t to = std::min(oldLines.size(), changes[last].oldStart + changes[last].oldCount + context);
    std::string body;
    std::size_t newCount = 0;
    std::size_t line = from;
    for (std::size_t c = first; c <= last; ++c) {
        for (; line < changes[c].oldStart; ++line, ++newCount)
            addLine(body, ' ', oldLines[line]);
        for (std::size_t k = 0; k < changes[c].oldCount; ++k, ++line)
            addLine(body, '-', oldLines[line]);
        for (const std::string& added : changes[c].newLines)
            addLine(body, '+', added);
        newCount += changes[c].newLines.size();
    }
    for (; line < to; ++line, ++newCount)
        addLine(body, ' ', oldLines[line]);
    // A single change at oldStart 10 that replaces one line by one, with shift 0 and enough lines
    // around it, gives from 7 and to 14. Three context lines each side plus one new line make
    // newCount 7, so the header is "@@ -8,7 +8,7 @@".
    const auto newFrom = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(from) + shift);
    return "@@ -" + range(from, to - from) + " +" + range(newFrom, newCount) + " @@\n" + body;
}

// A byte of a quoted name as C writes it in a string.
std::string escaped(unsigned char byte)
{
    switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: break;
    }
    if (byte >= ' ' && byte < 0x7F)
        return std::string(1, static_cast<char>(byte));
    // Any other byte becomes a backslash and three octal digits, high bits first: 0xE9 gives
    // "\351".
    const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                          static_cast<char>('0' + (byte & 7)), '\0'};
    return octal;
}

}  // namespace

std::string unifiedDiff(std::string_view original, const std::vector<Repair>& repairs, const std::string& oldLabel,
                        const std::string& newLabel)
{
    if (repairs.empty())
        return std::string();
    const std::vector<std::string_view> oldLines = linesOf(original);
    const std::vector<Change> changes = changesOf(original, repairs);
    std::string out = "--- " + oldLabel + "\n+++ " + newLabel + "\n";
    // How many lines the changes before a hunk added, or took away.
    std::ptrdiff_t shift = 0;
    for (std::size_t first = 0; first < changes.size();) {
        std::size_t last = first;
        // Changes whose contexts would touch or overlap share a hunk.
        while (last + 1 < changes.size() &&
               changes[last + 1].oldStart - (changes[last].oldStart + changes[last].oldCount) <= 2 * context)
            ++last;
        out += hunk(oldLines, changes, first, last, shift);
        // shift is updated only after the hunk is written, because a hunk's new start depends only
        // on the changes before it.
        for (std::size_t c = first; c <= last; ++c)
            shift += static_cast<std::ptrdiff_t>(changes[c].newLines.size()) -
                     static_cast<std::ptrdiff_t>(changes[c].oldCount);
        first = last + 1;
    }
    return out;
}

std::string diffFileName(const std::string& name)
{
    const auto plain = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte < 0x7F && c != '"' && c != '\\';
    };
    // An empty name fails this test too and comes out as a pair of quotes.
    if (!name.empty() && std::all_of(name.begin(), name.end(), plain))
        return name;
    std::string out = "\"";
    for (const char c : name)
        out += escaped(static_cast<unsigned char>(c));
    return out + "\"";
}
