#pragma once

#include <string>
#include <vector>

#include "report.h"

// The output formats in one table. The option --format and the usage text
// read it; the bash completion, the man page, the install check and the
// README name the same formats, which a test holds to this table. A new
// format is one row here and its printer in report.h.
struct OutputFormat {
    const char* name;  // the value of --format
    // The result of one input in this format, handed to write as it is made;
    // nothing where the format has nothing to say about it.
    void (*report)(const CheckedFile& checked, const TextStyle& style, const ReportSink& write);
    // A run of several files ends with their count on standard error: for a
    // person reading along, not for a program reading the output.
    bool countsFiles;
    // A format whose output is one document for the whole call frames the
    // inputs' results in it: begin before the first input, separator between
    // the output of one input and that of the next input that writes any,
    // end after the last input, also when nothing came in between. The
    // formats whose inputs stand alone have none of them.
    void (*begin)(const ReportSink& write) = nullptr;
    const char* separator = nullptr;
    void (*end)(const ReportSink& write) = nullptr;
};

// Every output format, the default first.
const std::vector<OutputFormat>& outputFormats();

// The format of that name, or nullptr.
const OutputFormat* findOutputFormat(const std::string& name);

// The names as a German list, "text, gnu, json, github oder sarif"; with markDefault
// the first is followed by " (Standard)".
std::string outputFormatList(bool markDefault);
