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

namespace {

std::string annotation(const CheckedFile& checked, const lvxParser::Error& error)
{
    // Standard input is no file of the repository: its annotation names none.
    std::string properties;
    if (!checked.standardInput)
        properties = "file=" + escapedProperty(checked.label);
    if (error.hasPlace()) {
        properties += properties.empty() ? "" : ",";
        properties += "line=" + std::to_string(error.line) + ",col=" + std::to_string(error.column);
    }
    if (!error.code.empty()) {
        properties += properties.empty() ? "" : ",";
        properties += "title=" + escapedProperty(error.code);
    }
    std::string message = error.message;
    if (!error.hint.empty())
        message += "\nHinweis: " + error.hint;
    return "::error" + (properties.empty() ? std::string() : " " + properties) + "::" + escapedData(message) + '\n';
}

}  // namespace

void githubReport(const CheckedFile& checked, const ReportSink& write)
{
    for (const lvxParser::Error& error : checked.findings.errors)
        write(annotation(checked, error));
}
