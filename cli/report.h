#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct CheckedFile;

// The result of one input in each output format, handed piece by piece to
// write as it is made: a file with a thousand errors is written as it goes,
// never held whole. A correct file yields nothing where the format has
// nothing to say about it.
using ReportSink = std::function<void(std::string_view)>;

struct TextStyle {
    bool withName = false;  // several inputs: each result begins "NAME: "
    bool color = false;
    std::size_t width = 120;  // columns of the output, for the excerpt's window
};

// For a person: for each error the message, the excerpt for an error with a
// place, and the hint on a line beginning "Hinweis:", a blank line between
// them; then what the list leaves out.
void textReport(const CheckedFile& checked, const TextStyle& style, const ReportSink& write);

// Lines per error as GNU tools write them, read by editors' error parsers:
// "FILE:LINE:COLUMN: error: MESSAGE" ("FILE: error: MESSAGE" without a
// place), the hint as a "note" at the same place. Nothing for a correct file.
void gnuReport(const CheckedFile& checked, const ReportSink& write);

// A workflow command per error that annotates the file in CI:
// "::error file=FILE,line=LINE,col=COLUMN,title=CODE::MESSAGE". Nothing for
// a correct file.
void githubReport(const CheckedFile& checked, const ReportSink& write);

// One JSON object on one line; the first excerpt whole, without any window.
void jsonReport(const CheckedFile& checked, const ReportSink& write);

// One SARIF 2.1.0 log for all inputs of a call, for code scanning and the
// viewers of analysis results: the log's start with the rule of every code,
// then a result per error, each on a line of its own (separated by
// sarifSeparator), then the log's end. A result names the code as its rule,
// the message and the hint as its text, and the file with the faulty piece
// as its location; columns count UTF-16 code units.
void beginSarifLog(const ReportSink& write);
void sarifReport(const CheckedFile& checked, const ReportSink& write);
extern const char sarifSeparator[];
void endSarifLog(const ReportSink& write);

// The count at the end of a text run of several files.
struct Tally {
    std::size_t correct = 0;
    std::size_t faulty = 0;
    std::size_t unreadable = 0;
};
std::string summaryLine(const Tally& tally);
