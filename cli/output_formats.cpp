#include "output_formats.h"

const std::vector<OutputFormat>& outputFormats()
{
    // For a person; for editors and compilers' tools; for programs; for
    // workflow annotations; for code scanning and the viewers of analysis
    // results, one log for the whole call. Only the text format takes the
    // style: the others are the same on any terminal or none.
    static const std::vector<OutputFormat> formats = {
        {"text", textReport, true},
        {"gnu", [](const CheckedFile& checked, const TextStyle&, const ReportSink& write) { gnuReport(checked, write); },
         false},
        {"json", [](const CheckedFile& checked, const TextStyle&, const ReportSink& write) { jsonReport(checked, write); },
         false},
        {"github",
         [](const CheckedFile& checked, const TextStyle&, const ReportSink& write) { githubReport(checked, write); },
         false},
        {"sarif",
         [](const CheckedFile& checked, const TextStyle&, const ReportSink& write) { sarifReport(checked, write); },
         false, beginSarifLog, sarifSeparator, endSarifLog},
    };
    return formats;
}

const OutputFormat* findOutputFormat(const std::string& name)
{
    for (const OutputFormat& format : outputFormats())
        if (name == format.name)
            return &format;
    return nullptr;
}

std::string outputFormatList(bool markDefault)
{
    const std::vector<OutputFormat>& formats = outputFormats();
    std::string list;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0)
            list += i + 1 < formats.size() ? ", " : " oder ";
        list += formats[i].name;
        if (i == 0 && markDefault)
            list += " (Standard)";
    }
    return list;
}
