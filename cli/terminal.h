#pragma once

#include <cstddef>

#include "options.h"

// Colour on standard output: as asked, or under "auto" only on a terminal
// that can show it (TERM set and not "dumb") and when NO_COLOR is unset or
// empty, as grep decides it.
bool useColor(ColorMode mode);

// The columns that one output line may take: COLUMNS when it holds a number,
// else the terminal's width, else 120 when the output is not a terminal.
std::size_t outputWidth();
