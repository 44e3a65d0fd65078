/*
 * Drives the program's main window from tests on the calling thread. The constructor sets a CBT
 * hook around createMainWindow, so each window created there has its requested class, title,
 * style, placement, menu id and parent recorded into made; then it shows the window. The
 * destructor destroys the window and empties the thread's queue. The reading helpers go through
 * the handles in program. redText and isRed test colour by selecting one character at a time in
 * the excerpt view, then clear that selection.
 */
#include "window_driver.h"

#include <commctrl.h>
#include <richedit.h>

#include "main_window.h"
#include "message_routing.h"
#include "program_state.h"
#include "resource.h"

namespace {

// Set only between hooking and unhooking in the constructor, since the hook procedure has no other
// way to reach the MainWindow being built.
std::vector<Creation>* recording = nullptr;

std::wstring nameOrAtom(const wchar_t* name)
{
    // A class given as an atom is a small integer, not a pointer to text, so it must not be read
    // as a string; a null name becomes empty.
    return IS_INTRESOURCE(name) ? L"#atom" : std::wstring(name != nullptr ? name : L"");
}

}  // namespace

LRESULT CALLBACK MainWindow::recordCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && recording != nullptr) {
        const CREATESTRUCTW& asked = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        recording->push_back({nameOrAtom(asked.lpszClass), nameOrAtom(asked.lpszName),
                              static_cast<DWORD>(asked.style), asked.dwExStyle, asked.x, asked.y, asked.cx,
                              asked.cy, reinterpret_cast<INT_PTR>(asked.hMenu), asked.hwndParent});
    }
    // Passing the notice on lets creation go ahead; a nonzero return for HCBT_CREATEWND would stop
    // the window being made.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

MainWindow::MainWindow(const std::wstring& commandLine) : heldCommandLine(commandLine)
{
    // Set before the hook exists and cleared after it is removed, so only windows made inside
    // createMainWindow are recorded.
    recording = &made;
    const HHOOK hook = SetWindowsHookExW(WH_CBT, recordCreation, nullptr, GetCurrentThreadId());
    window = createMainWindow(GetModuleHandleW(nullptr), heldCommandLine.c_str());
    UnhookWindowsHookEx(hook);
    recording = nullptr;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
}

MainWindow::~MainWindow()
{
    // IsWindow skips the destroy when the window no longer exists.
    if (IsWindow(window))
        DestroyWindow(window);
    // Drops what the window left behind, its quit message included.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

std::vector<HWND> MainWindow::controls() const
{
    std::vector<HWND> found;
    // Lists only direct children, in z-order, not their own children.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        found.push_back(child);
    return found;
}

void MainWindow::command(WPARAM wParam, LPARAM lParam) const
{
    SendMessageW(window, WM_COMMAND, wParam, lParam);
}

void MainWindow::typeName(const std::wstring& name) const
{
    SetWindowTextW(program.nameField, name.c_str());
}

namespace {

void holdShift(bool down)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // 0x80 is the high bit that marks a key as down. Both the generic and the left shift entries
    // are set, so a check of either one sees it.
    keys[VK_SHIFT] = keys[VK_LSHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

}  // namespace

void MainWindow::pressKey(UINT key, bool withShift) const
{
    // The key's scan code in bits 16 to 23; a release has bits 30 and 31 set.
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    holdShift(withShift);
    SetFocus(program.nameField);
    // Posted rather than sent, so processQueue hands them to routeMessage with the accelerator
    // table, as it would real keys. A repeat count of 1 sits in the low bits.
    PostMessageW(program.nameField, WM_KEYDOWN, key, scanCode | 1);
    PostMessageW(program.nameField, WM_KEYUP, key, scanCode | 0xC0000001);
    processQueue();
    holdShift(false);
}

void MainWindow::processQueue() const
{
    // Loaded once and shared by every MainWindow in the process.
    static const HACCEL accelerators =
        LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_ACCELERATORS));
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        routeMessage(message, window, accelerators);
}

std::wstring textOf(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // One extra unit for the terminating null that GetWindowTextW writes; the resize then keeps
    // only the characters actually copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(window, &text[0], length + 1);
    text.resize(static_cast<std::size_t>(got));
    return text;
}

std::wstring titleOf(const MainWindow& window)
{
    return textOf(window.handle());
}

std::wstring nameField()
{
    return textOf(program.nameField);
}

std::wstring messageField()
{
    return textOf(program.messageField);
}

std::wstring gutter()
{
    return textOf(program.gutter);
}

std::wstring excerptView()
{
    return textOf(program.excerptView);
}

std::wstring statusPart(int part)
{
    // The low word holds the length; the high word holds the part's drawing type.
    const LRESULT length = LOWORD(SendMessageW(program.statusBar, SB_GETTEXTLENGTHW, part, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(program.statusBar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool isGreyed(const MainWindow& window, UINT id)
{
    return (GetMenuState(GetMenu(window.handle()), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

namespace {

// Leaves its one-character selection in place; each caller clears it afterwards.
bool selectedIsRed(int position)
{
    SendMessageW(program.excerptView, EM_SETSEL, position, position + 1);
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    SendMessageW(program.excerptView, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    // With CFE_AUTOCOLOR set, crTextColor is not the colour shown, so pure red counts only when
    // the automatic colour is off.
    return (format.dwEffects & CFE_AUTOCOLOR) == 0 && format.crTextColor == RGB(255, 0, 0);
}

}  // namespace

RedText redText()
{
    const std::wstring text = textOf(program.excerptView);
    RedText red;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        if (selectedIsRed(i)) {
            red.positions.push_back(i);
            red.text += text[static_cast<std::size_t>(i)];
        }
    }
    SendMessageW(program.excerptView, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    return red;
}

bool isRed(int position)
{
    const bool red = selectedIsRed(position);
    SendMessageW(program.excerptView, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    return red;
}

RECT placeOf(HWND control)
{
    RECT place;
    GetWindowRect(control, &place);
    // Both corners, as two POINTs, move from screen coordinates to the parent's client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::wstring fromUtf8(const std::string& text)
{
    // A length of -1 makes the count include the terminating null, which pop_back removes: "ä" is
    // two bytes, gives 2 units, and ends as one character.
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], units);
    wide.pop_back();
    return wide;
}
