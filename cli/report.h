#pragma once

#include <cstddef>
#include <string>

struct CheckedFile;

// The result of one input in each output format. A correct file yields an
// empty text where the format has nothing to say about it.

struct TextStyle {
    bool withName = false;  // several inputs: each result begins "NAME: "
    bool color = false;
    std::size_t width = 120;  // columns of the output, for the excerpt's window
};

// For a person: the message, the excerpt for an error with a place, and the
// hint on a line beginning "Hinweis:".
std::string textReport(const CheckedFile& checked, const TextStyle& style);

// One line per error as GNU tools write it, read by editors' error parsers:
// "FILE:LINE:COLUMN: error: MESSAGE" ("FILE: error: MESSAGE" without a
// place), the hint as a "note" at the same place. Nothing for a correct file.
std::string gnuReport(const CheckedFile& checked);

// A workflow command that annotates the file in CI:
// "::error file=FILE,line=LINE,col=COLUMN,title=CODE::MESSAGE". Nothing for
// a correct file.
std::string githubReport(const CheckedFile& checked);

// One JSON object on one line; the excerpt whole, without any window.
std::string jsonReport(const CheckedFile& checked);

// The count at the end of a text run of several files.
struct Tally {
    std::size_t correct = 0;
    std::size_t faulty = 0;
    std::size_t unreadable = 0;
};
std::string summaryLine(const Tally& tally);
