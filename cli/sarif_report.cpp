#include "checked_file.h"
#include "error_codes.h"
#include "file_uri.h"
#include "json.h"
#include "report.h"
#include "utf16_places.h"
#include "version.h"

// A SARIF 2.1.0 log: one run of quorvel with the rule of every code, and a
// result per error of every input. The results are written as the inputs
// come, one a line, so that the log of ten thousand files is never held.

namespace {

constexpr char schema[] = "https://json.schemastore.org/sarif-2.1.0.json";
// The project's web site, as the About box and the Debian package name it.
constexpr char informationUri[] = "https://www.example.org";

std::string textObject(std::string_view text)
{
    return "{\"text\": " + jsonString(text) + "}";
}

std::string rules()
{
    std::string out;
    for (const lvxCodes::Description& description : lvxCodes::descriptions) {
        out += out.empty() ? "\n" : ",\n";
        out += "{\"id\": " + jsonString(description.code) + ", \"shortDescription\": " +
               textObject(description.text) + "}";
    }
    return out;
}

// The code's place in the list of rules, which a result names beside the
// code; the size of the list for a code that is not in it.
std::size_t ruleIndex(std::string_view code)
{
    std::size_t index = 0;
    for (const lvxCodes::Description& description : lvxCodes::descriptions) {
        if (code == description.code)
            break;
        ++index;
    }
    return index;
}

std::string ruleOf(const lvxParser::Error& error)
{
    if (error.code.empty())
        return std::string();
    std::string out = "\"ruleId\": " + jsonString(error.code) + ", ";
    const std::size_t index = ruleIndex(error.code);
    if (index < std::size(lvxCodes::descriptions))
        out += "\"ruleIndex\": " + std::to_string(index) + ", ";
    return out;
}

// The message and, on a line of its own, the hint, as a person reads them
// in the text format.
std::string messageOf(const lvxParser::Error& error)
{
    std::string text = error.message;
    if (!error.hint.empty())
        text += "\nHinweis: " + error.hint;
    return textObject(text);
}

// The places of an input's faulty pieces, counted as SARIF counts by
// default: UTF-16 code units. The pieces come in file order, so each walk
// goes on from the one before.
class PieceRegions {
public:
    explicit PieceRegions(std::string_view checkedBytes) : starts(checkedBytes), ends(checkedBytes) {}

    std::string of(const lvxParser::Error& error, const Excerpt& excerpt)
    {
        const Utf16Places::Place start = starts.startOf(error.offset);
        const Utf16Places::Place end = ends.endAt(excerpt.pieceEndOffset);
        return "{\"startLine\": " + std::to_string(start.line) + ", \"startColumn\": " +
               std::to_string(start.column) + ", \"endLine\": " + std::to_string(end.line) +
               ", \"endColumn\": " + std::to_string(end.column) + "}";
    }

private:
    Utf16Places starts;
    Utf16Places ends;
};

// The file as a relative reference, with the faulty piece where the error
// has a place. Standard input is no file that a reader could open: its
// results, like those of an empty name, have no location.
std::string locationsOf(const std::string& uri, const lvxParser::Error& error, const Excerpt& excerpt,
                        PieceRegions& regions)
{
    if (uri.empty())
        return std::string();
    std::string physical = "{\"artifactLocation\": {\"uri\": " + jsonString(uri) + "}";
    if (error.hasPlace())
        physical += ", \"region\": " + regions.of(error, excerpt);
    return ", \"locations\": [{\"physicalLocation\": " + physical + "}}]";
}

}  // namespace

const char sarifSeparator[] = ",";

void beginSarifLog(const ReportSink& write)
{
    write(std::string("{\"$schema\": \"") + schema + "\", \"version\": \"2.1.0\", \"runs\": [{\"tool\": {\"driver\": " +
          "{\"name\": \"quorvel\", \"version\": \"" + quorvelVersion + "\", \"informationUri\": \"" +
          informationUri + "\", \"rules\": [" + rules() + "\n]}}, \"columnKind\": \"utf16CodeUnits\", \"results\": [");
}

void sarifReport(const CheckedFile& checked, const ReportSink& write)
{
    const std::string uri = checked.standardInput ? std::string() : relativeFileUri(checked.label);
    PieceRegions regions(checked.bytes);
    forEachExcerpt(checked.findings, checked.bytes, [&](std::size_t i, const Excerpt& excerpt) {
        const lvxParser::Error& error = checked.findings.errors[i];
        std::string result = i == 0 ? "\n" : ",\n";
        result += "{" + ruleOf(error) + "\"level\": \"error\", \"message\": " + messageOf(error);
        result += locationsOf(uri, error, excerpt, regions) + "}";
        write(result);
    });
}

void endSarifLog(const ReportSink& write)
{
    write("\n]}]}\n");
}
