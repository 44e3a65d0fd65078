// Every error of a check, one key away: after a check the window shows the
// first error, F8 the next and Shift+F8 the previous one, and so do the items
// of the "Datei" menu, greyed where there is none. Each step shows its error
// whole, cut from the bytes the check read.
#include <gtest/gtest.h>

#include <richedit.h>

#include <algorithm>
#include <string>

#include "dialog_script.h"
#include "fixture_files.h"
#include "program_state.h"
#include "resource.h"
#include "status_bar.h"
#include "window_driver.h"

namespace {

const std::wstring contentMessageTail =
    L" Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.";

// One error of fixtures::threeFaultyTickets as the window shows it.
struct Shown {
    std::wstring message;
    std::wstring gutter;
    unsigned lineNumber;
    std::wstring line;  // the error line as the excerpt view holds it
    unsigned column;    // where on it the red piece begins, from 1
    std::wstring red;
    std::wstring hint;
    std::wstring count;
};

const Shown threeErrors[] = {
    {L"Die Datei enthält in der Zeile 11, Spalte 16" + contentMessageTail,
     L"8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n", 11, L"    <lottoTipp>4,11,17,28,40,45</lottoTipp>", 16,
     L"4,11,17,28,40,45",
     L"Hinweis: Die Zahl 4 ist einstellig; Zahlen unter 10 werden mit führender Null geschrieben, also 04.",
     L"Fehler 1 von 3"},
    {L"Die Datei enthält in der Zeile 17, Spalte 31" + contentMessageTail,
     L"14\r\n15\r\n16\r\n17\r\n18\r\n19\r\n20\r\n", 17, L"    <lottoTipp>01,02,03,04,06,05</lottoTipp>", 31, L"05",
     L"Hinweis: Die Zahl 05 steht nach 06; die Zahlen eines Tipps müssen aufsteigend sortiert sein.",
     L"Fehler 2 von 3"},
    {L"Die Datei enthält in der Zeile 21, Spalte 5 Elemente, die nicht der aktuellen "
     L"XML-Schnittstellenbeschreibung entsprechen. Entweder wurde ein XML-Tag vergessen, oder falsch "
     L"geschrieben.",
     L"18\r\n19\r\n20\r\n21\r\n22\r\n23\r\n", 21, L"    <lottoTip>02,09,16,27,33,41</lottoTip>", 5, L"<lottoTip>",
     L"Hinweis: Erwartet wird <lottoTipp>, gefunden wurde <lottoTip>; der Name ist falsch geschrieben.",
     L"Fehler 3 von 3"},
};

POINT placeOf(int character)
{
    POINTL place{};
    SendMessageW(program.excerptView, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), character);
    return {place.x, place.y};
}

// The characters [first, last] stand inside the excerpt view's client area.
void expectInView(int first, int last)
{
    RECT view{};
    GetClientRect(program.excerptView, &view);
    for (const int character : {first, last}) {
        const POINT place = placeOf(character);
        EXPECT_GE(place.x, view.left) << character;
        EXPECT_LT(place.x, view.right) << character;
        EXPECT_GE(place.y, view.top) << character;
        EXPECT_LT(place.y, view.bottom) << character;
    }
}

// The message, the line numbers beside their lines, exactly the faulty piece
// red and in view, the hint and the count.
void expectShown(const Shown& want)
{
    EXPECT_EQ(want.message, messageField());
    EXPECT_EQ(want.gutter, gutter());
    const std::wstring shown = excerptView();
    const std::size_t line = shown.find(want.line + L"\r\n");
    ASSERT_NE(std::wstring::npos, line) << "the error line";
    const auto linesAbove = static_cast<unsigned>(std::count(shown.begin(), shown.begin() + line, L'\n'));
    EXPECT_EQ(want.lineNumber, std::stoul(gutter()) + linesAbove) << "the error line beside its number";

    const int first = static_cast<int>(line + want.column - 1);
    const int last = first + static_cast<int>(want.red.size()) - 1;
    expectInView(first, last);
    const RedText red = redText();
    EXPECT_EQ(want.red, red.text);
    ASSERT_EQ(want.red.size(), red.positions.size());
    EXPECT_EQ(first, red.positions.front());
    EXPECT_EQ(last, red.positions.back());

    EXPECT_EQ(want.hint, statusPart(hintPart));
    EXPECT_EQ(want.count, statusPart(countPart));
}

void expectItems(const MainWindow& window, bool nextGreyed, bool previousGreyed)
{
    EXPECT_EQ(nextGreyed, isGreyed(window, IDM_NEXT_ERROR)) << "Nächster Fehler";
    EXPECT_EQ(previousGreyed, isGreyed(window, IDM_PREVIOUS_ERROR)) << "Vorheriger Fehler";
}

void check(const MainWindow& window, const std::wstring& path)
{
    window.typeName(path);
    window.command(IDOK);
}

// How the user steps: the keys, as the keyboard delivers them, or the menu.
struct Means {
    const char* what;
    void (*next)(const MainWindow& window);
    void (*previous)(const MainWindow& window);
};

const Means means[] = {
    {"F8 and Shift+F8", [](const MainWindow& window) { window.pressKey(VK_F8); },
     [](const MainWindow& window) { window.pressKey(VK_F8, true); }},
    {"the menu items", [](const MainWindow& window) { window.command(MAKEWPARAM(IDM_NEXT_ERROR, 0)); },
     [](const MainWindow& window) { window.command(MAKEWPARAM(IDM_PREVIOUS_ERROR, 0)); }},
};

TEST(EveryError, EachStepShowsItsErrorWholeAndStopsAtEitherEnd)
{
    enum Step { next, previous };
    const struct {
        Step step;
        int error;
        bool nextGreyed;
        bool previousGreyed;
    } walk[] = {
        {next, 1, false, false},     {next, 2, true, false},      {next, 2, true, false},
        {previous, 1, false, false}, {previous, 0, false, true},  {previous, 0, false, true},
        {next, 1, false, false},
    };
    const std::wstring path = fixtures::write("drei-fehler.lvx", fixtures::threeFaultyTickets);
    for (const Means& by : means) {
        SCOPED_TRACE(by.what);
        MainWindow window;
        check(window, path);
        expectShown(threeErrors[0]);
        expectItems(window, false, true);
        int n = 0;
        for (const auto& row : walk) {
            SCOPED_TRACE("step " + std::to_string(++n));
            (row.step == next ? by.next : by.previous)(window);
            expectShown(threeErrors[row.error]);
            expectItems(window, row.nextGreyed, row.previousGreyed);
            EXPECT_EQ(L"Quorvel - drei-fehler.lvx", titleOf(window));
            EXPECT_EQ(path, nameField());
        }
    }
}

TEST(EveryError, WithoutASecondErrorBothItemsAreGreyedAndTheKeysDoNothing)
{
    const struct {
        const char* what;
        std::wstring name;
        const wchar_t* count;
    } rows[] = {
        {"no check yet", L"", L""},
        {"a correct file", fixtures::write("nur-korrekt.lvx", fixtures::correctLotto), L""},
        {"one error", fixtures::write("ein-fehler.lvx", fixtures::numberTooLarge), L"Fehler 1 von 1"},
        {"a file that cannot be opened", L"C:\\nirgends\\fehlt.lvx", L""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MainWindow window;
        if (!row.name.empty())
            check(window, row.name);
        expectItems(window, true, true);
        const std::wstring message = messageField();
        const std::wstring excerpt = excerptView();
        for (const Means& by : means) {
            by.next(window);
            by.previous(window);
            EXPECT_EQ(message, messageField()) << by.what;
            EXPECT_EQ(excerpt, excerptView()) << by.what;
            EXPECT_EQ(row.count, statusPart(countPart)) << by.what;
        }
    }
}

TEST(EveryError, ANewCheckStartsAgainAtTheFirstError)
{
    MainWindow window;
    check(window, fixtures::write("von-vorn.lvx", fixtures::threeFaultyTickets));
    window.pressKey(VK_F8);
    window.pressKey(VK_F8);
    ASSERT_EQ(L"Fehler 3 von 3", statusPart(countPart));
    window.command(IDOK);
    expectShown(threeErrors[0]);
    expectItems(window, false, true);
}

// The excerpts come from the bytes the check read: a file changed after the
// check changes nothing on screen until it is checked again.
TEST(EveryError, AFileChangedAfterTheCheckChangesNothingOnF8)
{
    MainWindow window;
    const std::wstring path = fixtures::write("spaeter-geaendert.lvx", fixtures::threeFaultyTickets);
    check(window, path);
    // One line more after the declaration: every error a line further down.
    std::string changed = fixtures::threeFaultyTickets;
    changed.insert(changed.find('\n') + 1, "<!-- eine Zeile mehr -->\n");
    fixtures::write("spaeter-geaendert.lvx", changed);
    window.pressKey(VK_F8);
    expectShown(threeErrors[1]);
    window.pressKey(VK_F8);
    expectShown(threeErrors[2]);
    window.pressKey(VK_F8, true);
    expectShown(threeErrors[1]);

    window.command(IDOK);
    EXPECT_EQ(L"Die Datei enthält in der Zeile 12, Spalte 16" + contentMessageTail, messageField())
        << "checked again, the file as it is now";
}

// The views are emptied for the chosen file: the last check's errors go with them.
TEST(EveryError, ChoosingAFileForgetsTheErrorsOfTheLastCheck)
{
    MainWindow window;
    check(window, fixtures::write("vor-der-wahl.lvx", fixtures::threeFaultyTickets));
    window.pressKey(VK_F8);
    ASSERT_EQ(L"Fehler 2 von 3", statusPart(countPart));
    DialogScript script({chooseInFileDialog(fixtures::write("gewaehlt.lvx", fixtures::correctLotto))});
    window.command(IDM_OPEN);
    ASSERT_EQ(1, script.dialogsSeen());
    EXPECT_EQ(L"", statusPart(countPart));
    expectItems(window, true, true);
    for (const Means& by : means) {
        by.next(window);
        by.previous(window);
        EXPECT_EQ(L"", messageField()) << by.what;
        EXPECT_EQ(L"", excerptView()) << by.what;
    }
}

// Two faulty tickets on one line, far apart: each step scrolls its piece into
// view, to the right and back to the left.
TEST(EveryError, EachStepScrollsItsPieceIntoView)
{
    const std::string header = "<qarn><versionsNr>3</versionsNr><wsArt>17</wsArt>";
    const std::string firstTicket = "<schein><lottoTipp>4,11,17,28,40,45</lottoTipp></schein>";
    const std::string padding = "<!--" + std::string(3000, 'x') + "-->";
    const std::string file =
        header + firstTicket + padding + "<schein><lottoTipp>01,02,03,04,06,05</lottoTipp></schein></qarn>";
    const struct {
        int first;
        int length;
    } pieces[] = {
        {static_cast<int>(file.find("4,11")), 16},
        {static_cast<int>(file.find("05<")), 2},
    };
    enum Step { none, next, previous };
    const struct {
        Step step;
        int piece;
    } walk[] = {{none, 0}, {next, 1}, {previous, 0}};
    MainWindow window;
    check(window, fixtures::write("eine-lange-zeile.lvx", file));
    for (const auto& row : walk) {
        SCOPED_TRACE("piece " + std::to_string(row.piece + 1));
        if (row.step != none)
            window.pressKey(VK_F8, row.step == previous);
        EXPECT_EQ(L"Fehler " + std::to_wstring(row.piece + 1) + L" von 2", statusPart(countPart));
        const int first = pieces[row.piece].first;
        const int last = first + pieces[row.piece].length - 1;
        expectInView(first, last);
        EXPECT_TRUE(isRed(first));
        EXPECT_TRUE(isRed(last));
        EXPECT_FALSE(isRed(first - 1));
        EXPECT_FALSE(isRed(last + 1));
    }
}

}  // namespace
