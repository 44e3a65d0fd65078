#include "checked_file.h"
#include "error_excerpt.h"
#include "json.h"
#include "report.h"
#include "result_display.h"

std::string jsonReport(const CheckedFile& checked)
{
    const lvxParser::Error& result = checked.result;
    std::string out = "{\"file\": " + jsonString(checked.label);
    out += ", \"ok\": ";
    out += result.failed() ? "false" : "true";
    out += ", \"message\": " + jsonString(result.failed() ? result.message : std::string(successMessage));
    out += ", \"line\": " + std::to_string(result.line);
    out += ", \"column\": " + std::to_string(result.column);
    if (result.failed()) {
        out += ", \"code\": " + jsonString(result.code);
        out += ", \"hint\": " + jsonString(result.hint);
    }
    if (result.hasPlace()) {
        ErrorExcerpt excerpt(checked.label);
        checked.buildExcerpt(excerpt);
        out += ", \"excerpt\": " + jsonExcerpt(excerpt);
    }
    return out + "}\n";
}
