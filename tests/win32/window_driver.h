#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A window as the program asked for it in CreateWindowExW.
struct Creation {
    std::wstring className;
    std::wstring text;
    DWORD style = 0;
    DWORD extendedStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;
    INT_PTR menuOrId = 0;
    HWND parent = nullptr;
};

// The real main window, made as the entry point makes it, and what a user
// would see of it.
class MainWindow {
public:
    explicit MainWindow(const std::wstring& commandLine = L"");
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND handle() const { return window; }
    // The controls in creation order.
    std::vector<HWND> controls() const;
    // Every window made while the main window was created, itself first.
    const std::vector<Creation>& creations() const { return made; }

    void command(WPARAM wParam, LPARAM lParam = 0) const;
    void typeName(const std::wstring& name) const;
    // A key pressed and released in the name field, where the window opens
    // with the focus, as the keyboard delivers it to the message loop; with
    // Shift held down when asked.
    void pressKey(UINT key, bool withShift = false) const;
    // Runs the message loop's routing over every message waiting in the queue.
    void processQueue() const;

private:
    static LRESULT CALLBACK recordCreation(int code, WPARAM wParam, LPARAM lParam);

    std::wstring heldCommandLine;
    HWND window = nullptr;
    std::vector<Creation> made;
};

std::wstring textOf(HWND window);
std::wstring titleOf(const MainWindow& window);
std::wstring nameField();
std::wstring messageField();
std::wstring gutter();
std::wstring excerptView();
// The text of one part of the status bar.
std::wstring statusPart(int part);
// Whether an item of the main window's menu is greyed.
bool isGreyed(const MainWindow& window, UINT id);

// The characters of the excerpt view that are red, and where they are.
struct RedText {
    std::vector<int> positions;
    std::wstring text;
};
RedText redText();
// Whether one character of the excerpt view is red; for texts too long to
// look at character by character.
bool isRed(int position);

// A control's rectangle in the main window's client coordinates.
RECT placeOf(HWND control);

std::wstring fromUtf8(const std::string& text);
