/*
 * Writes one JSON result per checked input, each ended by a newline.
 */
#include "checked_file.h"
#include "json.h"
#include "report.h"

void jsonReport(const CheckedFile& checked, const ReportSink& write)
{
    writeJsonResult(checked.label, checked.findings, checked.bytes, write);
    write("\n");
}
