#pragma once

#include <cstddef>
#include <string>

struct Excerpt;

// The excerpt for a terminal, the way clang shows a source line: one output
// line per excerpt line, a right-aligned gutter of line numbers, and the
// faulty piece marked with a line of '^' under its first line, in red as well
// when colour is on. Lines wider than the output are cut to one window of
// columns around the faulty piece, the same for every line, and each cut is
// marked with "…"; so one error takes a few kilobytes at most, however long
// its lines. Tabs become blanks up to the next multiple of 8. Control
// characters, C1 controls and the controls of bidirectional text are shown
// as visible symbols, never sent raw.
std::string renderExcerpt(const Excerpt& excerpt, bool color, std::size_t width);
