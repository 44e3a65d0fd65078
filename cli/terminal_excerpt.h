#pragma once

#include <string>

class ErrorExcerpt;

// The excerpt for a terminal: one output line per excerpt line, a
// right-aligned gutter of line numbers, and the faulty piece marked with a
// line of '^' under its first line, in red as well when color is on. Control
// characters other than tab are shown as visible symbols, never sent raw.
std::string renderExcerpt(const ErrorExcerpt& excerpt, bool color);
