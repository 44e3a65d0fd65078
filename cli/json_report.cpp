#include "checked_file.h"
#include "json.h"
#include "report.h"

std::string jsonReport(const CheckedFile& checked)
{
    return jsonResult(checked.label, checked.findings, checked.bytes) + "\n";
}
