#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "repairs.h"

// The repairs of a file as the page lists them, one JSON object:
// {"summary": "3 Stellen korrigiert: …", "repairs": [{"begin", "end",
// "line", "column", "replacement", "faults": [{"code", "label", "begin",
// "end"}]}]}: each repair's bytes of the original, the line and column
// where it begins, counted as the check counts them (every LF ends a line,
// every byte is a column), and its new text.
std::string repairsJson(std::string_view bytes, const std::vector<Repair>& repairs);
