// The status bar: the hint of the error shown, in full as the part's
// tooltip too, and an empty hint part for a correct file; beside it the
// count, "Fehler 1 von 3".
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "dialog_script.h"
#include "fixture_files.h"
#include "lvx_parser.h"
#include "program_state.h"
#include "resource.h"
#include "status_bar.h"
#include "window_driver.h"

namespace {

std::wstring tipText(int part)
{
    wchar_t text[1024] = {};
    SendMessageW(program.statusBar, SB_GETTIPTEXTW, MAKEWPARAM(part, 1024), reinterpret_cast<LPARAM>(text));
    return text;
}

RECT partRect(int part)
{
    RECT rect{};
    SendMessageW(program.statusBar, SB_GETRECT, part, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// How wide a text is in the status bar's font.
int widthInBar(const std::wstring& text)
{
    HDC screen = GetDC(program.statusBar);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(program.statusBar, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(screen, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    SIZE size{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(screen, old);
    ReleaseDC(program.statusBar, screen);
    return size.cx;
}

// The hint part as the validator's own hint makes it: "Hinweis: " and the
// hint, or nothing when the check has no hint.
std::wstring hintOf(const std::wstring& path)
{
    lvxParser parser;
    parser.fileName = fixtures::utf8(path);
    parser.parse();
    return parser.errorHint().empty() ? L"" : L"Hinweis: " + fromUtf8(parser.errorHint());
}

// kundenNr after spielID: a hint that names the whole order of the header.
const char headerOutOfOrder[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<qarn>\n"
    "  <versionsNr>3.0</versionsNr>\n"
    "  <spielID>42</spielID>\n"
    "  <kundenNr>123456</kundenNr>\n"
    "  <wsArt>17</wsArt>\n"
    "</qarn>\n";

// The count names errors found in the file's content: none for a correct
// file, and none for a file refused before its content was read.
TEST(StatusBar, ShowsTheHintAndTheCountOfEachCheckAndNothingForACorrectFile)
{
    const struct {
        const char* what;
        std::wstring name;
        bool correct;
        const wchar_t* count;
    } rows[] = {
        {"an error with a place", fixtures::write("hinweis-zahl.lvx", fixtures::numberTooLarge), false,
         L"Fehler 1 von 1"},
        {"a correct file after an error", fixtures::write("hinweis-korrekt.lvx", fixtures::correctLotto), true, L""},
        {"an error in the header", fixtures::write("hinweis-kopf.lvx", headerOutOfOrder), false, L"Fehler 1 von 1"},
        {"an error without a place", L"C:\\nirgends\\fehlt.lvx", false, L""},
        {"no name at all", L"", false, L""},
        {"three faulty tickets", fixtures::write("hinweis-drei.lvx", fixtures::threeFaultyTickets), false,
         L"Fehler 1 von 3"},
        {"a correct file again", fixtures::write("hinweis-korrekt.lvx", fixtures::correctLotto), true, L""},
    };
    // One window for all, so that each check has the last one's hint to replace.
    MainWindow window;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        window.typeName(row.name);
        window.command(IDOK);
        const std::wstring hint = hintOf(row.name);
        EXPECT_EQ(row.correct, hint.empty());
        EXPECT_EQ(hint, statusPart(hintPart));
        EXPECT_EQ(hint, tipText(hintPart));
        EXPECT_EQ(row.count, statusPart(countPart));
    }
}

TEST(StatusBar, TheHintOfANumberTooLarge)
{
    MainWindow window(fixtures::write("hinweis-46.lvx", fixtures::numberTooLarge));
    EXPECT_EQ(L"Hinweis: Die Zahl 46 ist zu groß: Lotto-Zahlen gehen von 01 bis 45.", statusPart(hintPart));
}

// A hint wider than its part is cut on screen; the part's tooltip holds it whole.
TEST(StatusBar, ALongHintIsReadableInFullAsTheTooltip)
{
    const std::wstring path = fixtures::write("hinweis-lang.lvx", headerOutOfOrder);
    MainWindow window(path);
    const std::wstring hint = hintOf(path);
    const RECT part = partRect(hintPart);
    ASSERT_GT(widthInBar(hint), part.right - part.left) << "the test needs a longer hint than " << fixtures::utf8(hint);
    EXPECT_EQ(hint, statusPart(hintPart));
    EXPECT_EQ(hint, tipText(hintPart));
}

TEST(StatusBar, ChoosingAFileEmptiesTheHintAndTheCount)
{
    MainWindow window(fixtures::write("hinweis-vorher.lvx", fixtures::numberTooLarge));
    ASSERT_NE(L"", statusPart(hintPart));
    ASSERT_EQ(L"Fehler 1 von 1", statusPart(countPart));
    const std::wstring next = fixtures::write("hinweis-gewaehlt.lvx", fixtures::correctLotto);
    DialogScript script({chooseInFileDialog(next)});
    window.command(IDM_OPEN);
    ASSERT_EQ(1, script.dialogsSeen());
    EXPECT_EQ(L"", statusPart(hintPart));
    EXPECT_EQ(L"", tipText(hintPart));
    EXPECT_EQ(L"", statusPart(countPart));
}

// The hint first, then a part at the right edge that holds a count of errors.
TEST(StatusBar, TwoPartsTheHintFirst)
{
    MainWindow window;
    for (const SIZE& outer : {SIZE{740, 326}, SIZE{1000, 500}}) {
        SetWindowPos(window.handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER);
        int edges[4] = {};
        ASSERT_EQ(2, SendMessageW(program.statusBar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)));
        const RECT hint = partRect(hintPart);
        const RECT count = partRect(countPart);
        EXPECT_LT(hint.right, count.right) << outer.cx;
        EXPECT_LT(widthInBar(L"Fehler 999 von 1000"), count.right - count.left) << outer.cx;
        EXPECT_GT(hint.right - hint.left, (outer.cx * 2) / 3) << outer.cx;
    }
}

}  // namespace
