#pragma once

#include <windows.h>

// Creates the six controls of the main window, in their tab order, gives
// the excerpt view its default format, and adds the status bar below them.
void createControls(HWND mainWindow);

// Sets the instruction text; done after the start-up check.
void showInstruction();

// Places the controls for a client area of the given size; the gutter and
// the excerpt view end above the status bar.
void layoutControls(int width, int height);
