#include "checked_file.h"
#include "report.h"

namespace {

// "FILE:LINE:COLUMN: " or "FILE: ", the locus that error parsers look for.
std::string locus(const CheckedFile& checked)
{
    const lvxParser::Error& result = checked.result;
    std::string out = checked.label;
    if (result.hasPlace())
        out += ':' + std::to_string(result.line) + ':' + std::to_string(result.column);
    return out + ": ";
}

}  // namespace

std::string gnuReport(const CheckedFile& checked)
{
    const lvxParser::Error& result = checked.result;
    if (!result.failed())
        return std::string();
    std::string out = locus(checked) + "error: " + result.message + '\n';
    if (!result.hint.empty())
        out += locus(checked) + "note: " + result.hint + '\n';
    return out;
}
