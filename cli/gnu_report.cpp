#include "checked_file.h"
#include "report.h"

namespace {

// "FILE:LINE:COLUMN: " or "FILE: ", the locus that error parsers look for.
std::string locus(const CheckedFile& checked, const lvxParser::Error& error)
{
    std::string out = checked.label;
    if (error.hasPlace())
        out += ':' + std::to_string(error.line) + ':' + std::to_string(error.column);
    return out + ": ";
}

}  // namespace

std::string gnuReport(const CheckedFile& checked)
{
    std::string out;
    for (const lvxParser::Error& error : checked.findings.errors) {
        out += locus(checked, error) + "error: " + error.message + '\n';
        if (!error.hint.empty())
            out += locus(checked, error) + "note: " + error.hint + '\n';
    }
    return out;
}
