#pragma once

#include <windows.h>

#include <string>

// The status bar along the bottom edge of the main window. Its first part
// holds the hint of the error shown ("Hinweis: ..."), its second, at the
// right, the place of that error among the file's errors ("Fehler 2 von 3").

enum StatusPart { hintPart = 0, countPart = 1 };

// Creates the status bar, after the other controls so that their creation
// and tab order stay as they are.
void createStatusBar(HWND mainWindow);

// Fits the status bar to a client area of the given width and height and
// returns its height, which the controls above it leave free.
int layoutStatusBar(int width, int height);

// Shows the hint of a failed check, given in UTF-8, or empties the hint part
// for an empty hint. The whole text is also the part's tooltip, so that a
// hint wider than the part can still be read in full.
void showHint(const std::string& hint);

// Shows the place of the error shown among the file's errors ("Fehler 2 von
// 3"), given in UTF-8, or empties the count part for an empty text.
void showErrorCount(const std::string& count);
