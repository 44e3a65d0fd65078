/*
 * Writes each finding as GNU-style lines, "FILE:LINE:COLUMN: error: MESSAGE", with a non-empty
 * hint on a following "note:" line under the same locus, and hands both to one write call.
 */
#include "checked_file.h"
#include "report.h"

namespace {

// "FILE:LINE:COLUMN: " or "FILE: ", the locus that error parsers look for.
std::string locus(const CheckedFile& checked, const lvxParser::Error& error)
{
    std::string out = checked.label;
    // A finding without a place keeps only the label, giving "tipps.lvx: ".
    if (error.hasPlace())
        out += ':' + std::to_string(error.line) + ':' + std::to_string(error.column);
    return out + ": ";
}

}  // namespace

void gnuReport(const CheckedFile& checked, const ReportSink& write)
{
    for (const lvxParser::Error& error : checked.findings.errors) {
        std::string out = locus(checked, error) + "error: " + error.message + '\n';
        if (!error.hint.empty())
            out += locus(checked, error) + "note: " + error.hint + '\n';
        write(out);
    }
}
