#pragma once

#include <windows.h>

#include "error_steps.h"

// What the program holds from start to exit, one instance of each.
struct ProgramState {
    HINSTANCE instance = nullptr;
    // What followed the program's name on the command line; held until the
    // main window has been created, since WM_CREATE makes the start-up check.
    const wchar_t* commandLine = L"";
    wchar_t title[100] = {};
    wchar_t className[100] = {};

    HWND mainWindow = nullptr;
    HWND instructionField = nullptr;
    HWND nameField = nullptr;
    HWND checkButton = nullptr;
    HWND messageField = nullptr;
    HWND gutter = nullptr;
    HWND excerptView = nullptr;
    HWND statusBar = nullptr;
    // The gutter's font, made once and kept until the program ends.
    HFONT gutterFont = nullptr;

    // The open-file dialog's name: a path of up to 260 characters and its NUL.
    wchar_t chosenFile[MAX_PATH + 1] = {};

    // The errors of the last check, the bytes they come from and the one
    // shown; emptied with the result views.
    ErrorSteps errors;

    // The control that had the keyboard focus when the window was last left,
    // to be given it back; the name field when the window is made.
    HWND focusedControl = nullptr;
};

extern ProgramState program;

// The name field's text as a check reads it: at most 260 characters and its NUL.
constexpr int fileNameChars = MAX_PATH + 1;
