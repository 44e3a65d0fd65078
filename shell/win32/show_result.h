#pragma once

#include <cstdint>
#include <string>

#include "lvx_parser.h"

// Empties every view that shows a result: the message field, the excerpt
// view (its text, and its red back to the automatic colour, so that no red
// carries over into the next text), the gutter and the hint and the count in
// the status bar; and forgets the last check's errors, so that F8 and
// Shift+F8 have none to step to. The excerpt view is left holding
// excerptText (UTF-8): "prüfe..." while a check runs, else nothing.
void clearResultViews(const std::string& excerptText = "");

// Paints the result views at once. A check runs on the window's thread and
// processes no message until it ends, so without this the cleared views and
// "prüfe..." would not be seen before the result.
void paintResultViews();

// Keeps the errors of the check the parser made and the bytes it checked,
// which it takes from the parser, and shows the first error (showChosenError).
void showResult(lvxParser& parser);

// Shows the error of the last check that F8 and Shift+F8 have chosen, in
// views it clears first: the success message, or the error message with its
// hint and its count ("Fehler 2 von 3") in the status bar and, for an error
// with a place, the excerpt with the faulty piece in red and in view and its
// line numbers, cut from the bytes the check read. Greys the menu items that
// have no error to step to.
void showChosenError();

// The gutter shows the numbers from startLine while below endLine.
void fillGutter(std::uint32_t startLine, std::uint32_t endLine);
