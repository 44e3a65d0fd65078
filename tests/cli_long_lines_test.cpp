// Long lines in the terminal output: every excerpt line is cut to one window
// of columns around the faulty piece, "…" marks each cut, the '^' marks stay
// under the piece, and one error stays within a few kilobytes.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_run.h"
#include "test_files.h"

namespace {

using clitest::Call;
using clitest::Outcome;

const std::string ellipsis = "\xE2\x80\xA6";

// The columns a terminal gives the text: ANSI escapes take none; in these
// tests the only wide characters are CJK ideographs and the only zero-width
// ones combining accents.
std::size_t columnsOf(const std::string& text)
{
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\x1b') {
            i = text.find('m', i) + 1;
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        columns += (c >= 0x0300 && c <= 0x036F) ? 0 : (c >= 0x4E00 && c <= 0x9FFF) ? 2 : 1;
        i += length;
    }
    return columns;
}

// The output cut into what a reader checks: the excerpt lines after the
// gutter, the line above the marks, and the marks.
struct Shown {
    std::string message;
    std::string hint;                // the line after the excerpt
    std::vector<std::string> lines;  // each whole, gutter included
    std::string markedLine;          // the text of the line with the piece, after "| "
    std::string marks;               // the marker line's text after "| "
};

Shown shownOf(const std::string& out)
{
    Shown shown;
    std::size_t start = out.find('\n') + 1;
    shown.message = out.substr(0, start - 1);
    for (std::size_t end; start < out.size() && (end = out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = out.substr(start, end - start);
        if (line.find(" | ") == std::string::npos && line.find("Hinweis:") != std::string::npos) {
            shown.hint = line;
            continue;
        }
        shown.lines.push_back(line);
        const std::string text = line.substr(line.find("| ") + 2);
        if (line.find_first_not_of(' ') == line.find('|'))
            shown.marks = text;
        else if (shown.marks.empty())
            shown.markedLine = text;
    }
    return shown;
}

// The column where the red piece begins in a line, and its visible text.
struct RedPiece {
    std::size_t column = 0;
    std::string text;
};

RedPiece redPieceOf(const std::string& line)
{
    const std::size_t red = line.find("\x1b[31m");
    if (red == std::string::npos)
        return {};
    const std::size_t from = red + 5;
    return {columnsOf(line.substr(0, red)), line.substr(from, line.find("\x1b[0m", from) - from)};
}

std::string lottoLine(const std::string& before, const std::string& after)
{
    return "<qarn><versionsNr>3</versionsNr><wsArt>17</wsArt>" + before +
           "<schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>" + after;
}

TEST(CliLongLines, EveryLineFitsAndTheMarksStayUnderThePiece)
{
    const std::size_t fourMiB = 4 * 1024 * 1024;
    const std::string closing = "</qarn>\n";
    const std::string oneLine = lottoLine("<!--", "");
    const std::string padded = oneLine.substr(0, oneLine.find("<!--") + 4) +
                               std::string(fourMiB - oneLine.size() - 3 - closing.size(), 'x') + "-->" +
                               oneLine.substr(oneLine.find("<!--") + 4) + closing;
    const std::string wideText = "<!--" + lvxtest::repeat("\xE4\xB8\xAD", 3000) + "-->";  // 中
    const std::string accents = "<!--" + lvxtest::repeat("a\xCC\x81\xCC\x81\xCC\x81", 100000) + "-->";
    const std::string tabs = "<!--" + std::string(500, '\t') + "-->";
    const std::string longPiece = "<qarn><versionsNr>3</versionsNr><wsArt>17</wsArt><schein>"
                                  "<lottoTipp>01,02,03,04,05,06</lottoTip" + std::string(5000, 'p') + ">\n</qarn>\n";
    const std::string longAbove = std::string(3000, ' ') + "<!--" + std::string(5000, '-') + "-->\n";
    const struct {
        const char* reason;
        std::string bytes;
        std::string columns;  // COLUMNS; empty: not a terminal, so 120
        std::string piece;    // what the red piece begins with
        bool cutLeft;
        bool cutRight;
    } rows[] = {
        {"4 MiB in one line, the error near its end", padded, "", "46", true, false},
        {"a long line with the error near its start", lottoLine("", "<!--" + std::string(9000, 'y') + "-->") +
             "\n</qarn>\n", "120", "46", false, true},
        {"the error in the middle of long lines, above and below too",
         longAbove + lottoLine("<!--" + std::string(9000, 'y') + "-->", "<!--" + std::string(9000, 'z') + "-->") +
             "\n" + longAbove + "</qarn>\n", "100", "46", true, true},
        {"a piece wider than the window", longPiece, "60", "</lottoTip", true, true},
        {"a terminal too narrow still shows the piece", padded, "10", "46", true, true},
        {"a very wide terminal is capped", padded, "100000", "46", true, false},
        {"wide characters before the piece", lottoLine(wideText, "") + "\n</qarn>\n", "70", "46", true, false},
        {"combining accents before the piece", lottoLine(accents, "") + "\n</qarn>\n", "70", "46", true, false},
        {"tabs before the piece", lottoLine(tabs, "") + "\n</qarn>\n", "90", "46", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        Call call;
        call.arguments = {"--color=always", lvxtest::writeFile("lang.lvx", row.bytes)};
        if (!row.columns.empty())
            call.environment = "COLUMNS=" + row.columns;
        const Outcome run = quorvel(call);
        const std::size_t width = row.columns.empty() ? 120 : std::stoul(row.columns);
        EXPECT_LT(run.out.size(), 4096u) << "a few kilobytes at most";
        const Shown shown = shownOf(run.out);
        EXPECT_EQ(shown.message.rfind("Die Datei enthält in der Zeile ", 0), 0u) << "the message stays whole";
        EXPECT_NE(shown.hint, "") << "the hint follows the excerpt";

        const RedPiece piece = redPieceOf(shown.markedLine);
        EXPECT_EQ(piece.text.substr(0, row.piece.size()), row.piece.substr(0, piece.text.size()));
        EXPECT_GE(piece.text.size(), std::min<std::size_t>(row.piece.size(), 10u)) << shown.markedLine;
        const RedPiece marks = redPieceOf(shown.marks);
        EXPECT_EQ(marks.column, piece.column) << "the marks begin under the piece";
        EXPECT_EQ(marks.text, std::string(columnsOf(piece.text), '^')) << "and end under it";

        EXPECT_EQ(shown.markedLine.rfind(ellipsis, 0) == 0, row.cutLeft) << shown.markedLine;
        const bool endsCut = shown.markedLine.size() >= 3 &&
                             shown.markedLine.compare(shown.markedLine.size() - 3, 3, ellipsis) == 0;
        EXPECT_EQ(endsCut, row.cutRight) << shown.markedLine;
        for (const std::string& line : shown.lines) {
            EXPECT_LE(columnsOf(line), std::clamp<std::size_t>(width, 26, 306)) << line;
            EXPECT_EQ(line.find('\t'), std::string::npos) << "tabs are blanks";
        }
    }
}

// Lines that fit are shown whole, with no mark of a cut.
TEST(CliLongLines, LinesThatFitAreNotCut)
{
    const std::string line = lottoLine("<!--" + std::string(60, 'k') + "-->", "") + "\n</qarn>\n";
    Call call;
    call.arguments = {"--color=never", lvxtest::writeFile("passt.lvx", line)};
    call.environment = "COLUMNS=200";
    const Outcome run = quorvel(call);
    EXPECT_EQ(run.out.find(ellipsis), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 | " + line.substr(0, line.find('\n')) + "\n"), std::string::npos) << run.out;
}

}  // namespace
