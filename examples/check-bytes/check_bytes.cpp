// Checks tip files held in memory, as a service would check an upload: no file
// and no made-up file name. Each document is checked on a thread of its own,
// with its own validator, which is all the sharing there is. The check goes
// on after an error and reports every error of the document; the excerpts
// are cut from the same bytes, all in one pass.
//
//     check_bytes             the two documents below
//     check_bytes FILE...     each file, read into memory first
#include <quorvel/excerpt.h>
#include <quorvel/findings.h>
#include <quorvel/lvx_parser.h>
#include <quorvel/result_texts.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

const char correctUpload[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<qarn>\n"
    "  <versionsNr>3.0</versionsNr>\n"
    "  <wsArt>17</wsArt>\n"
    "  <schein>\n"
    "    <lottoTipp>03,11,17,28,40,45</lottoTipp>\n"
    "  </schein>\n"
    "</qarn>\n";

const char faultyUpload[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<qarn>\n"
    "  <versionsNr>3.0</versionsNr>\n"
    "  <wsArt>17</wsArt>\n"
    "  <schein>\n"
    "    <lottoTipp>01,02,03,04,05,46</lottoTipp>\n"
    "  </schein>\n"
    "  <schein>\n"
    "    <lottoTipp>4,11,17,28,40,45</lottoTipp>\n"
    "  </schein>\n"
    "</qarn>\n";

struct Upload {
    std::string name;
    std::string bytes;
    std::string report;
};

// The line of the excerpt that holds the faulty piece, the piece in brackets.
std::string markedLine(const Excerpt& excerpt)
{
    const std::string& text = excerpt.text;
    const std::size_t lf = excerpt.pieceStart == 0 ? std::string::npos : text.rfind('\n', excerpt.pieceStart - 1);
    const std::size_t from = lf == std::string::npos ? 0 : lf + 1;
    const std::size_t lineEnd = std::min(text.find('\n', excerpt.pieceEnd), text.size());
    return text.substr(from, excerpt.pieceStart - from) + "[" +
           text.substr(excerpt.pieceStart, excerpt.pieceEnd - excerpt.pieceStart) + "]" +
           text.substr(excerpt.pieceEnd, lineEnd - excerpt.pieceEnd);
}

// Every error: its message, and for an error with a place the line with the
// faulty piece in brackets.
std::string check(const std::string& bytes)
{
    lvxParser parser;
    parser.maxErrors = 0;  // every error; 1 would stop at the first
    parser.parseBytes(bytes.data(), bytes.size());
    const Findings findings = Findings::of(parser);
    if (findings.ok())
        return successMessage;
    const std::vector<Excerpt> excerpts = excerptsOf(findings, parser.checkedBytes());
    std::string report;
    for (std::size_t i = 0; i < findings.errors.size(); ++i) {
        const lvxParser::Error& error = findings.errors[i];
        report += (i == 0 ? "" : "\n") + error.message + " [" + error.code + "]";
        if (error.hasPlace())
            report += "\n  " + std::to_string(error.line) + ": " + markedLine(excerpts[i]);
    }
    // The check stopped at an error that nothing could be checked after.
    if (!findings.reachedEnd && findings.documentChecked)
        report += "\n(Der Rest wurde nicht geprüft.)";
    return report;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Upload> uploads;
    if (argc < 2) {
        uploads.push_back({"korrekt", correctUpload, ""});
        uploads.push_back({"fehlerhaft", faultyUpload, ""});
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << argv[i] << ": nicht lesbar\n";
            return 2;
        }
        uploads.push_back({argv[i], std::string(std::istreambuf_iterator<char>(in), {}), ""});
    }

    std::vector<std::thread> threads;
    for (Upload& upload : uploads)
        threads.emplace_back([&upload] { upload.report = check(upload.bytes); });
    for (std::thread& thread : threads)
        thread.join();

    bool allCorrect = true;
    for (const Upload& upload : uploads) {
        std::cout << upload.name << ": " << upload.report << '\n';
        allCorrect = allCorrect && upload.report == successMessage;
    }
    return allCorrect ? 0 : 1;
}
