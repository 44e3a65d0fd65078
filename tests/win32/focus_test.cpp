// Ready to type: the keyboard focus is in the name field when the window
// opens, and comes back to the control that had it when the window is
// activated again.
#include <gtest/gtest.h>

#include "dialog_script.h"
#include "fixture_files.h"
#include "program_state.h"
#include "resource.h"
#include "window_driver.h"

namespace {

TEST(Focus, TheNameFieldHasTheFocusWhenTheWindowOpens)
{
    const std::wstring path = fixtures::write("fokus.lvx", fixtures::numberTooLarge);
    for (const std::wstring& commandLine : {std::wstring(), path}) {
        SCOPED_TRACE(commandLine.empty() ? "without a command line" : "after the start-up check");
        MainWindow window(commandLine);
        EXPECT_EQ(program.nameField, GetFocus());
    }
}

// Keys go where the user's keys go: to the window with the focus, through
// the message loop.
TEST(Focus, ANameTypedAtOnceIsCheckedByEnter)
{
    const std::wstring path = fixtures::write("gleich-getippt.lvx", fixtures::correctLotto);
    MainWindow window;
    for (const wchar_t c : path)
        PostMessageW(GetFocus(), WM_CHAR, c, 1);
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
    window.processQueue();
    EXPECT_EQ(path, nameField());
    EXPECT_EQ(L"Datei korrekt. Tipps nun spielbar.", messageField());
}

TEST(Focus, ComesBackToTheControlThatHadItAfterADialog)
{
    const std::wstring path = fixtures::write("zurueck.lvx", fixtures::correctLotto);
    const struct {
        const char* reason;
        HWND* focused;
        WPARAM command;
        DialogScript::Step step;
    } rows[] = {
        {"the name field, after the About box", &program.nameField, IDM_ABOUT, clickOk()},
        {"the name field, after the open dialog", &program.nameField, IDM_OPEN, chooseInFileDialog(path)},
        {"the CHECK button, after the About box", &program.checkButton, IDM_ABOUT, pressEscape()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        MainWindow window;
        SetFocus(*row.focused);
        DialogScript script({row.step});
        window.command(row.command);
        ASSERT_EQ(1, script.dialogsSeen());
        window.processQueue();
        EXPECT_EQ(*row.focused, GetFocus());
    }
}

}  // namespace
