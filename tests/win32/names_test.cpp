// Names of any script: a file whose folder or name holds letters outside the
// ANSI code page is opened by the check and by its excerpt, however the name
// was given, and the title shows its base name.
#include <gtest/gtest.h>

#include <functional>

#include "dialog_script.h"
#include "fixture_files.h"
#include "program_state.h"
#include "resource.h"
#include "wide_name.h"
#include "window_driver.h"

namespace {

// Polish, Turkish, Cyrillic, Greek, and a character outside the Basic
// Multilingual Plane, which takes two UTF-16 units and four UTF-8 bytes.
const std::wstring scripts[] = {L"Łódź", L"Şahin", L"Тест", L"Ελλάδα", L"Tipps \U0001F600"};

const std::wstring numberTooLargeMessage =
    L"Die Datei enthält in der Zeile 14, Spalte 37 Inhalte, die nicht der aktuellen "
    L"XML-Schnittstellenbeschreibung entsprechen.";
const std::wstring numberTooLargeExcerpt =
    L"    <lottoTipp>03,11,17,28,40,45</lottoTipp>\r\n"
    L"    <lottoTipp>01,02,03,04,05,06</lottoTipp>\r\n"
    L"  </schein>\r\n"
    L"  <schein><lottoTipp>01,02,03,04,05,46</lottoTipp>\r\n"
    L"  </schein>\r\n"
    L"</qarn>\r\n";

struct Way {
    const char* what;
    bool onCommandLine;
    std::function<void(const MainWindow&, const std::wstring&)> give;
};

const Way ways[] = {
    {"the command line at start-up", true, [](const MainWindow&, const std::wstring&) {}},
    {"a typed name and Enter", false,
     [](const MainWindow& window, const std::wstring& path) {
         window.typeName(path);
         window.command(IDOK);
     }},
    {"the open dialog of CHECK", false,
     [](const MainWindow& window, const std::wstring& path) {
         DialogScript script({chooseInFileDialog(path)});
         window.command(MAKEWPARAM(IDC_CHECK_BUTTON, BN_CLICKED));
         EXPECT_EQ(1, script.dialogsSeen());
     }},
};

TEST(Names, AFileInAFolderOfAnyScriptIsCheckedAndShown)
{
    for (const std::wstring& script : scripts) {
        const std::wstring baseName = script + L"-fehler.lvx";
        const std::wstring path = fixtures::write(script + L"\\" + baseName, fixtures::numberTooLarge);
        for (const Way& way : ways) {
            SCOPED_TRACE(fixtures::utf8(script) + ", " + way.what);
            MainWindow window(way.onCommandLine ? path : L"");
            way.give(window, path);
            EXPECT_EQ(0, lstrcmpiW(path.c_str(), nameField().c_str()));
            EXPECT_EQ(L"Quorvel - " + baseName, titleOf(window));
            EXPECT_EQ(numberTooLargeMessage, messageField());
            EXPECT_EQ(numberTooLargeExcerpt, excerptView());
            EXPECT_EQ(L"46", redText().text);
            EXPECT_EQ(L"11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n", gutter());
        }
    }
}

// The name field is read as at most 260 characters, whatever their bytes in
// UTF-8: a name of 260 two-byte letters reaches the validator whole.
TEST(Names, TheNameIsCutAfter260Characters)
{
    const struct {
        const char* reason;
        std::wstring typed;
        std::wstring message;
    } rows[] = {
        {"260 characters, 516 bytes: whole, so it only names no file", std::wstring(256, L'Ł') + L".lvx",
         L"Konnte Datei nicht öffnen."},
        {"261 characters: cut before its last letter, so it no longer ends in .lvx",
         std::wstring(257, L'Ł') + L".lvx", L"Ungültiger Dateiname. Die Datei muss mit '.lvx' enden."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        MainWindow window;
        window.typeName(row.typed);
        window.command(IDOK);
        EXPECT_EQ(row.message, messageField());
        EXPECT_EQ(L"Quorvel - " + row.typed.substr(0, 260), titleOf(window));
    }
}

// The title names the file as the check takes it: one pair of enclosing
// double quotes, as the Explorer puts around "%1", is not part of the name.
TEST(Names, TheTitleNamesTheFileWithoutItsEnclosingQuotes)
{
    const struct {
        const char* reason;
        std::wstring typed;
        std::wstring title;
    } rows[] = {
        {"quoted as the Explorer passes it", L"\"C:\\Tipps\\mein tipp.lvx\"", L"Quorvel - mein tipp.lvx"},
        {"a quoted name without a folder", L"\"tipp.lvx\"", L"Quorvel - tipp.lvx"},
        {"a lone quote is an empty name", L"\"", L"Quorvel - "},
        {"a quote at the end only stays", L"C:\\Tipps\\tipp.lvx\"", L"Quorvel - tipp.lvx\""},
        {"a quote at the start only stays", L"\"tipp.lvx", L"Quorvel - \"tipp.lvx"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        MainWindow window;
        window.typeName(row.typed);
        window.command(IDOK);
        EXPECT_EQ(row.title, titleOf(window));
        EXPECT_EQ(row.typed, nameField());
    }
}

// Names go to the validator in UTF-8. A surrogate without its partner, which
// a Windows name may hold, keeps its three-byte pattern instead of becoming
// U+FFFD, so that the reader can turn it back into the name's own unit.
TEST(Names, TravelToTheValidatorInUtf8)
{
    const struct {
        const char* reason;
        std::wstring name;
        std::string bytes;
    } rows[] = {
        {"ASCII stays as it is", L"C:\\Tipps\\a.lvx", "C:\\Tipps\\a.lvx"},
        {"Polish, two bytes a letter", L"Łódź", "\xC5\x81\xC3\xB3" "d\xC5\xBA"},
        {"a pair of surrogates is one character, four bytes", L"\U0001F600", "\xF0\x9F\x98\x80"},
        {"a high surrogate alone", std::wstring(1, wchar_t(0xD800)) + L".lvx", "\xED\xA0\x80.lvx"},
        {"a low surrogate alone", L"a" + std::wstring(1, wchar_t(0xDC00)), "a\xED\xB0\x80"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.bytes, utf8Name(row.name)) << row.reason;
}

}  // namespace
