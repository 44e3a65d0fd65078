#include "checked_file.h"
#include "report.h"

namespace {

// The escapes of a workflow command's message: '%', CR and LF.
std::string escapedData(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '%': out += "%25"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c;
        }
    }
    return out;
}

// A property's value escapes ':' and ',' as well, which separate properties.
std::string escapedProperty(const std::string& text)
{
    std::string out;
    for (const char c : escapedData(text)) {
        switch (c) {
        case ':': out += "%3A"; break;
        case ',': out += "%2C"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string githubReport(const CheckedFile& checked)
{
    const lvxParser::Error& result = checked.result;
    if (!result.failed())
        return std::string();
    // Standard input is no file of the repository: its annotation names none.
    std::string properties;
    if (!checked.standardInput)
        properties = "file=" + escapedProperty(checked.label);
    if (result.hasPlace()) {
        properties += properties.empty() ? "" : ",";
        properties += "line=" + std::to_string(result.line) + ",col=" + std::to_string(result.column);
    }
    if (!result.code.empty()) {
        properties += properties.empty() ? "" : ",";
        properties += "title=" + escapedProperty(result.code);
    }
    std::string message = result.message;
    if (!result.hint.empty())
        message += "\nHinweis: " + result.hint;
    return "::error" + (properties.empty() ? std::string() : " " + properties) + "::" + escapedData(message) + '\n';
}
