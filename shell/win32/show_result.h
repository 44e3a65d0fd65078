#pragma once

#include <cstdint>
#include <string>

#include "lvx_parser.h"

// Shows the validator's result: the success message, or the error message
// with its hint in the status bar and, for an error with a place, the
// excerpt with the faulty piece in red and its line numbers, cut from the
// bytes the validator checked. Expects the views cleared by runCheck.
void showResult(const lvxParser& parser);

// The gutter shows the numbers from startLine while below endLine.
void fillGutter(std::uint32_t startLine, std::uint32_t endLine);
