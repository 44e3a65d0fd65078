// The red piece is on screen however long its line: machine-written tip files
// often stand on one line, and the excerpt view scrolls sideways to the piece.
#include <gtest/gtest.h>

#include <richedit.h>

#include <cstdint>
#include <string>

#include "fixture_files.h"
#include "lvx_parser.h"
#include "program_state.h"
#include "run_check.h"
#include "window_driver.h"

namespace {

// A one-line lotto file whose misspelt tag <lotoTipp> begins at the given
// column, after a comment that pads the line; blanks after the error fill the
// file up to the given size. No line end: the excerpt is the whole file.
std::string oneLineWithErrorAt(std::uint32_t column, std::size_t size)
{
    const std::string header = "<qarn><versionsNr>3</versionsNr><wsArt>17</wsArt>";
    const std::string faulty = "<schein><lotoTipp>01,02,03,04,05,06</lotoTipp></schein></qarn>";
    // The tag's '<' follows the header, the comment and "<schein>".
    const std::size_t comment = column - 1 - header.size() - 8;
    std::string file = header + "<!--" + std::string(comment - 7, 'x') + "-->" + faulty;
    file.append(size > file.size() ? size - file.size() : 0, ' ');
    return file;
}

POINT placeOf(int character)
{
    POINTL place{};
    SendMessageW(program.excerptView, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), character);
    return {place.x, place.y};
}

TEST(Scroll, TheRedPieceIsInViewWhereverItStandsOnItsLine)
{
    const std::size_t largest = static_cast<std::size_t>(lvxParser::maxFileSize);
    const struct {
        std::uint32_t column;
        std::size_t size;
    } rows[] = {{80, 0}, {300, 0}, {20000, 0}, {4000000, largest}};
    MainWindow window;
    for (const auto& row : rows) {
        SCOPED_TRACE("column " + std::to_string(row.column));
        const std::string file = oneLineWithErrorAt(row.column, row.size);
        window.typeName(fixtures::write("eine-zeile.lvx", file));
        runCheck();
        ASSERT_EQ(L"Die Datei enthält in der Zeile 1, Spalte " + std::to_wstring(row.column) +
                      L" Elemente, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen. "
                      L"Entweder wurde ein XML-Tag vergessen, oder falsch geschrieben.",
                  messageField());
        // The whole file is set, however long.
        EXPECT_EQ(static_cast<LRESULT>(file.size()), SendMessageW(program.excerptView, WM_GETTEXTLENGTH, 0, 0));

        const int first = static_cast<int>(row.column) - 1;
        const int last = first + static_cast<int>(std::string("<lotoTipp>").size()) - 1;
        RECT view{};
        GetClientRect(program.excerptView, &view);
        const POINT start = placeOf(first);
        const POINT end = placeOf(last);
        const int character = placeOf(first + 1).x - start.x;
        // Some of the text before the piece stays in view.
        EXPECT_GE(start.x, view.left + character) << "first character";
        EXPECT_LT(end.x + character, view.right) << "last character";
        for (const POINT& place : {start, end}) {
            EXPECT_GE(place.y, view.top);
            EXPECT_LT(place.y, view.bottom);
        }
        EXPECT_TRUE(isRed(first));
        EXPECT_TRUE(isRed(last));
        EXPECT_FALSE(isRed(first - 1));
        EXPECT_FALSE(isRed(last + 1));
    }
}

}  // namespace

