#pragma once

// Reading the window of another program, a Quorvel.exe started by a test.

#include <windows.h>

#include <string>
#include <vector>

// A control's text: WM_GETTEXT is carried across processes (a status bar
// answers it with its first part).
std::wstring textAcross(HWND window);

// The window's controls, in the order of their creation.
std::vector<HWND> childrenOf(HWND window);
