// Files dropped on the window, as the Explorer drops them: the first is put
// into the name field and checked at once.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "dialog_script.h"
#include "fixture_files.h"
#include "program_state.h"
#include "window_driver.h"

namespace {

// A drop as the shell builds one: a DROPFILES header in movable global
// memory, followed by the wide paths, each ended by a NUL, and one NUL more.
HGLOBAL shellDrop(const std::vector<std::wstring>& paths)
{
    // Each path is followed by its NUL: {L"a", L"b"} gives a\0b\0 and, after the final NUL, five
    // wide characters, so bytes is sizeof(DROPFILES) + 10.
    std::wstring list;
    for (const std::wstring& path : paths)
        list += path + L'\0';
    // The extra NUL ends the list; for an empty vector the list is this NUL alone, a drop of no
    // files.
    list += L'\0';
    const SIZE_T bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    // GHND gives movable, zeroed memory, and the handle itself is what WM_DROPFILES carries in its
    // wParam.
    const HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    // pFiles is the byte offset from the header's start to the path list, which follows the header
    // directly.
    header->pFiles = sizeof(DROPFILES);
    header->pt = {40, 40};
    header->fNC = FALSE;
    // Set because the paths are wide strings; otherwise the reader would take them as single-byte
    // characters.
    header->fWide = TRUE;
    CopyMemory(reinterpret_cast<BYTE*>(header) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

// Posted and then pumped, not sent, so the drop arrives through the message queue as a shell drop
// does.
void drop(const MainWindow& window, const std::vector<std::wstring>& paths)
{
    PostMessageW(window.handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(shellDrop(paths)), 0);
    window.processQueue();
}

// The shell delivers WM_DROPFILES only to windows with WS_EX_ACCEPTFILES.
TEST(Drop, TheWindowAcceptsDroppedFiles)
{
    MainWindow window;
    EXPECT_TRUE(GetWindowLongW(window.handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

// Each row drops into a fresh window: the name field gets the first path exactly, the title its
// last part, and no dialog opens. Folders are left to the check: without the .lvx ending it
// rejects the name, with it the open fails.
TEST(Drop, TheFirstDroppedFileIsCheckedAtOnce)
{
    const std::wstring faulty = fixtures::write("fallen.lvx", fixtures::numberTooLarge);
    const std::wstring correct = fixtures::write("korrekt-fallen.lvx", fixtures::correctLotto);
    // The folder name uses letters outside Latin-1, so the path must survive the wide drop list
    // unchanged.
    const std::wstring faraway = fixtures::write(L"Łódź-Тест\\fallen.lvx", fixtures::numberTooLarge);
    const std::wstring tipps = fixtures::folder(L"Tipps");
    const std::wstring folderLikeAFile = fixtures::folder(L"ordner.lvx");
    const std::wstring numberTooLarge =
        L"Die Datei enthält in der Zeile 14, Spalte 37 Inhalte, die nicht der aktuellen "
        L"XML-Schnittstellenbeschreibung entsprechen.";
    const struct {
        const char* reason;
        std::vector<std::wstring> dropped;
        std::wstring title;
        std::wstring message;
    } rows[] = {
        {"one file", {faulty}, L"Quorvel - fallen.lvx", numberTooLarge},
        {"several files: the first is checked", {correct, faulty}, L"Quorvel - korrekt-fallen.lvx",
         L"Datei korrekt. Tipps nun spielbar."},
        {"a file in a folder of another script", {faraway}, L"Quorvel - fallen.lvx", numberTooLarge},
        {"a folder: the check answers it", {tipps}, L"Quorvel - Tipps",
         L"Ungültiger Dateiname. Die Datei muss mit '.lvx' enden."},
        {"a folder named like a tip file", {folderLikeAFile}, L"Quorvel - ordner.lvx",
         L"Konnte Datei nicht öffnen."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        MainWindow window;
        DialogScript script;
        drop(window, row.dropped);
        EXPECT_EQ(row.dropped.front(), nameField());
        EXPECT_EQ(row.title, titleOf(window));
        EXPECT_EQ(row.message, messageField());
        EXPECT_EQ(0, script.dialogsSeen());
    }
}

// A correct file dropped after a faulty check empties the excerpt view and the gutter that check
// had filled.
TEST(Drop, ADroppedFileReplacesTheLastResult)
{
    const std::wstring faulty = fixtures::write("vorher-fallen.lvx", fixtures::numberTooLarge);
    const std::wstring correct = fixtures::write("nachher-fallen.lvx", fixtures::correctLotto);
    MainWindow window;
    window.typeName(faulty);
    window.command(IDOK);
    ASSERT_EQ(L"46", redText().text);
    drop(window, {correct});
    EXPECT_EQ(correct, nameField());
    EXPECT_EQ(L"Datei korrekt. Tipps nun spielbar.", messageField());
    EXPECT_EQ(L"", excerptView());
    EXPECT_EQ(L"", gutter());
}

// An empty list runs no check and keeps the typed name: the title stays bare and the message field
// empty.
TEST(Drop, AnEmptyDropChangesNothing)
{
    MainWindow window;
    window.typeName(L"getippt.lvx");
    drop(window, {});
    EXPECT_EQ(L"getippt.lvx", nameField());
    EXPECT_EQ(L"Quorvel", titleOf(window));
    EXPECT_EQ(L"", messageField());
}

}  // namespace
