#include "status_bar.h"

#include <commctrl.h>

#include "program_state.h"
#include "resource.h"
#include "to_wide.h"

namespace {

// Wide enough for "Fehler 999 von 1000" in the status bar's font.
constexpr int countPartWidth = 140;

constexpr DWORD statusBarStyle = WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | SBARS_TOOLTIPS;

void setPartText(StatusPart part, const wchar_t* text)
{
    SendMessageW(program.statusBar, SB_SETTEXTW, part, reinterpret_cast<LPARAM>(text));
    SendMessageW(program.statusBar, SB_SETTIPTEXTW, part, reinterpret_cast<LPARAM>(text));
}

// The count part keeps its width at the right edge; the hint part takes the rest.
void setPartEdges(int width)
{
    const int rightEdges[] = {width > countPartWidth ? width - countPartWidth : 0, -1};
    SendMessageW(program.statusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(rightEdges));
}

}  // namespace

void createStatusBar(HWND mainWindow)
{
    INITCOMMONCONTROLSEX classes{};
    classes.dwSize = sizeof classes;
    classes.dwICC = ICC_BAR_CLASSES;
    InitCommonControlsEx(&classes);
    program.statusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", statusBarStyle, 0, 0, 0, 0, mainWindow,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_STATUS_BAR)),
                                        program.instance, nullptr);
    // Both parts from the start: a part's tooltip exists only once the part
    // does, and the start-up check shows its hint before the first layout.
    setPartEdges(0);
}

int layoutStatusBar(int width, int height)
{
    // Told of a new size, the bar places itself along the bottom edge of the
    // main window's client area, as high as its font needs.
    SendMessageW(program.statusBar, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
    setPartEdges(width);
    RECT bar{};
    GetWindowRect(program.statusBar, &bar);
    return bar.bottom - bar.top;
}

void showHint(const std::string& hint)
{
    if (hint.empty()) {
        setPartText(hintPart, L"");
        return;
    }
    setPartText(hintPart, toWide("Hinweis: " + hint));
}

void showErrorCount(const std::string& count)
{
    setPartText(countPart, toWide(count));
}
