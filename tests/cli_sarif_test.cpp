// The SARIF log of the command-line checker as its readers see it: files
// named by URI references, regions counted in UTF-16 code units over the
// faulty piece, one valid log for the whole call, as Microsoft's SARIF
// Multitool judges it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "cli_run.h"
#include "file_uri.h"
#include "test_files.h"

namespace {

using clitest::Call;
using clitest::example;
using clitest::Outcome;
using clitest::quorvel;

namespace fs = std::filesystem;

// Each row hands relativeFileUri a name as given on the command line and a current folder, and
// expects the exact reference. SCOPED_TRACE attaches the row's reason, so a failure names its row.
TEST(CliSarif, NamesAFileByAReferenceRelativeToTheCurrentFolder)
{
    const struct {
        const char* reason;
        std::string name;
        std::string folder;  // the current folder
        std::string uri;
    } rows[] = {
        {"a plain name stays", "tipps.lvx", "/work", "tipps.lvx"},
        {"folders are kept, \".\" goes", "./a/./10.lvx", "/work", "a/10.lvx"},
        {"\"x/..\" is resolved as a reader resolves it", "a/../b.lvx", "/work", "b.lvx"},
        {"a \"..\" with nothing before it stays", "../b.lvx", "/work", "../b.lvx"},
        {"a blank is encoded", "mein tipp.lvx", "/work", "mein%20tipp.lvx"},
        {"letters outside ASCII as their UTF-8 bytes", "\xC5\x81\xC3\xB3" "d\xC5\xBA.lvx", "/work",
         "%C5%81%C3%B3d%C5%BA.lvx"},
        {"a character outside the BMP too", "\xF0\x9D\x84\x9E.lvx", "/work", "%F0%9D%84%9E.lvx"},
        {"a byte that is not UTF-8 is kept as it is", "\xFC.lvx", "/work", "%FC.lvx"},
        {"'%', '#', '?' and ':' would change the reference", "%#?:.lvx", "/work", "%25%23%3F%3A.lvx"},
        {"a backslash is part of the name", "a\\b.lvx", "/work", "a%5Cb.lvx"},
        {"the enclosing quotes go, as the check removes them", "\"a b.lvx\"", "/work", "a%20b.lvx"},
        {"an absolute name below the current folder", "/work/repo/t/a.lvx", "/work/repo", "t/a.lvx"},
        {"an absolute name elsewhere goes up first", "/tmp/a.lvx", "/work/repo", "../../tmp/a.lvx"},
        {"from the root folder", "/tmp/a.lvx", "/", "tmp/a.lvx"},
        {"\"..\" above the root is the root", "/../tmp/a.lvx", "/work", "../tmp/a.lvx"},
        {"without a current folder, the file's own URI", "/tmp/a b.lvx", "", "file:///tmp/a%20b.lvx"},
        {"an empty name names nothing", "", "/work", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(row.uri, relativeFileUri(row.name, row.folder));
    }
}

// The region of the first result: "" when there is none.
std::string firstRegion(const std::string& log)
{
    // Only the first match counts. The text runs from the opening brace through the next closing
    // brace, which works because a region object holds only numbers and no nested braces.
    const std::size_t at = log.find("\"region\": ");
    if (at == std::string::npos)
        return "";
    const std::size_t begin = at + std::string("\"region\": ").size();
    return log.substr(begin, log.find('}', begin) + 1 - begin);
}

// The expected text is spelled out with the log's key order and spacing, so rows compare strings
// instead of parsing JSON: region(4, 35, 4, 37) gives {"startLine": 4, "startColumn": 35,
// "endLine": 4, "endColumn": 37}.
std::string region(int line, int column, int endLine, int endColumn)
{
    return "{\"startLine\": " + std::to_string(line) + ", \"startColumn\": " + std::to_string(column) +
           ", \"endLine\": " + std::to_string(endLine) + ", \"endColumn\": " + std::to_string(endColumn) + "}";
}

// The region covers the faulty piece that the excerpt marks, in UTF-16 code
// units of its line: the check's own column counts bytes.
TEST(CliSarif, RegionsCoverTheFaultyPieceInUtf16Units)
{
    const std::string head = "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n";
    const std::string tip = "<schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n</qarn>\n";
    const struct {
        const char* reason;
        std::string document;
        std::string region;  // of the first error
    } rows[] = {
        {"ASCII: the byte columns, the piece \"46\"", head + tip, region(4, 35, 4, 37)},
        {"\"ä\" is one unit of two bytes", head + "<!--\xC3\xA4-->" + tip, region(4, 43, 4, 45)},
        {"a character outside the BMP is two units of four bytes", head + "<!--\xF0\x9D\x84\x9E-->" + tip,
         region(4, 44, 4, 46)},
        {"CR LF line ends: the same lines and columns", lvxtest::crlf(head + tip), region(4, 35, 4, 37)},
        {"a lone CR ends no line, as in the message, and counts one unit",
         head + "<!--x-->\r" + tip, region(4, 44, 4, 46)},
        {"a byte-order mark counts no column", "\xEF\xBB\xBF" + lvxtest::lottoTip("01,02,03,04,05,46"),
         region(1, 84, 1, 86)},
        {"a piece over three lines ends at its third",
         head + "<schein\n\n\n<lottoTipp>01,02,03,04,05,06</lottoTipp></schein>\n</qarn>\n", region(4, 1, 6, 1)},
        {"at the end of the input the region is empty", head + "<schein>", region(4, 9, 4, 9)},
        {"no place, no region", "<qarn>\xFC</qarn>\n", ""},
    };
    // Every row reuses the name region.lvx, overwriting it, and every document holds an error, so
    // exit status 1 is expected throughout. On a mismatch the log is printed from its "results"
    // key on.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const std::string path = lvxtest::writeFile("region.lvx", row.document);
        const Outcome run = quorvel({"--format=sarif", path});
        EXPECT_EQ(row.region, firstRegion(run.out)) << run.out.substr(run.out.find("\"results\""));
        EXPECT_EQ(1, run.status);
    }
}

// Every error of the file is a result, as in the other formats, the cap
// included; standard input and a missing file too.
TEST(CliSarif, OneResultForEachErrorShown)
{
    // Counts the occurrences of what in log, resuming one character past each match.
    const auto count = [](const std::string& log, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
            ++n;
        return n;
    };
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        std::size_t results;
        std::size_t regions;
    } rows[] = {
        {"a correct file has none", {example("lotto.lvx")}, 0, 0},
        {"three faulty tickets", {example("fehler-mehrere-scheine.lvx")}, 3, 3},
        {"the cap applies", {"--max-errors=2", example("fehler-mehrere-scheine.lvx")}, 2, 2},
        {"an error without a place has no region", {example("fehler-kodierung.lvx")}, 1, 0},
        {"a file that cannot be read is a result", {"/nonexistent/a.lvx"}, 1, 0},
        {"one log for several files", {example("fehler-mehrere-scheine.lvx"), example("lotto.lvx"),
                                        example("fehler-zahl-zu-gross.lvx")}, 4, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        std::vector<std::string> arguments = {"--format=sarif"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        const std::string log = quorvel(arguments).out;
        // Exactly one version key shows that several files still give a single log rather than one
        // per file.
        EXPECT_EQ(1u, count(log, "\"version\": \"2.1.0\"")) << "one log";
        // Results are counted by their error level and regions by their key. In the last row, the
        // three faulty tickets, the correct file's none and one more error give 4.
        EXPECT_EQ(row.results, count(log, "\"level\": \"error\""));
        EXPECT_EQ(row.regions, count(log, "\"region\": "));
    }
}

// The executable as the npm package places it under tests/sarif; without it the test below is
// skipped.
const std::string multitool =
    std::string(QUORVEL_SOURCE_DIR) + "/tests/sarif/node_modules/@microsoft/sarif-multitool-linux/Sarif.Multitool";

// Microsoft's SARIF Multitool validates the logs against the schema and its
// own rules; none of its findings may be an error. A log with a name that is
// no URI reference shows that it finds them.
TEST(CliSarif, TheSarifMultitoolFindsNoErrorInTheLogs)
{
    if (access(multitool.c_str(), X_OK) != 0)
        GTEST_SKIP() << "no SARIF Multitool (tests/run-all installs it into tests/sarif)";
    // A folder named with characters beyond ASCII and a blank, so every file in it needs
    // percent-encoding in its URI.
    const fs::path folder = fs::path(lvxtest::tempDir()) / "\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9D\x84\x9E";
    fs::create_directories(folder);
    const std::string lotto = clitest::readAll(example("fehler-mehrere-scheine.lvx"));
    // Before each tip, on its line, characters of two, three and four bytes.
    std::string wide = "\xEF\xBB\xBF" + lotto;
    const std::string tip = "    <lottoTipp>";
    // The replacement drops the four leading spaces, so the search, resumed inside it, cannot find
    // the same tip again.
    for (std::size_t at = wide.find(tip); at != std::string::npos; at = wide.find(tip, at + tip.size()))
        wide.replace(at, tip.size(), "<!--\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E--><lottoTipp>");
    // A blank and '#' in the file name, both of which the URI must encode.
    lvxtest::writeFile(folder.filename().string() + "/Tipp \xC3\xA4 \xF0\x9D\x84\x9E #1.lvx", wide);
    lvxtest::writeFile(folder.filename().string() + "/crlf.lvx", lvxtest::crlf(lotto));
    // Lines ended by lone CRs, and the input stops inside the header.
    lvxtest::writeFile(folder.filename().string() + "/cr.lvx", "<qarn>\r<versionsNr>3</versionsNr>\r<wsArt>17");
    lvxtest::writeFile(folder.filename().string() + "/leer.lvx", "");
    // Rows with a folder run the checker there, so names are relative to it. The standard-input
    // row keeps the test's folder and reads an example through redirection.
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        std::string folder;
        std::string input;
    } rows[] = {
        {"several errors in one file", {"fehler-mehrere-scheine.lvx"}, clitest::examplesFolder(), "/dev/null"},
        {"an error without a place", {"fehler-kodierung.lvx"}, clitest::examplesFolder(), "/dev/null"},
        {"a correct file: no result", {"lotto.lvx"}, clitest::examplesFolder(), "/dev/null"},
        {"standard input: no location", {"-"}, "", example("fehler-tag-nicht-geschlossen.lvx")},
        {"every example in one log", {"-r", "--max-errors=0", "."}, clitest::examplesFolder(), "/dev/null"},
        {"names and content outside ASCII, and outside the BMP; CR LF, a lone CR, an empty file", {"-r", "."},
         folder.string(), "/dev/null"},
        {"absolute names outside the current folder, and a missing file",
         {"-r", folder.string(), "/nonexistent/a.lvx"}, clitest::examplesFolder(), "/dev/null"},
    };
    // Quoted output paths of all rows, gathered so that one validate call checks every log.
    std::string logs;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        Call call;
        call.arguments = {"--format=sarif"};
        call.arguments.insert(call.arguments.end(), rows[i].arguments.begin(), rows[i].arguments.end());
        call.folder = rows[i].folder;
        call.input = rows[i].input;
        // Each log gets a file named by its row index, which lets a finding be traced back to its
        // row. The checker's exit status is ignored; only the logs are judged.
        call.output = lvxtest::tempPath("log-" + std::to_string(i) + ".sarif");
        quorvel(call);
        logs += " " + clitest::quoted(call.output);
    }
    // A log whose artifact URI contains a raw blank, written beside the real logs. The run then
    // shows that the Multitool still reports errors and that the line parsing below catches them.
    const std::string refused = lvxtest::writeFile(
        "refused.sarif", "{\"version\": \"2.1.0\", \"runs\": [{\"tool\": {\"driver\": {\"name\": \"quorvel\"}}, "
                         "\"results\": [{\"ruleId\": \"x\", \"message\": {\"text\": \"x\"}, \"locations\": "
                         "[{\"physicalLocation\": {\"artifactLocation\": {\"uri\": \"a b.lvx\"}}}]}]}]}\n");
    const std::string report = lvxtest::tempPath("multitool.txt");
    // Its .NET runtime needs no ICU for this.
    const std::string command = "DOTNET_SYSTEM_GLOBALIZATION_INVARIANT=1 timeout 300 " + clitest::quoted(multitool) +
                                " validate" + logs + " " + clitest::quoted(refused) + " >" +
                                clitest::quoted(report) + " 2>&1";
    // Exit status 0 is required even with the refused log among the inputs, so findings are judged
    // from the report's lines, not from the status.
    ASSERT_EQ(0, std::system(command.c_str())) << clitest::readAll(report);
    const std::string said = clitest::readAll(report);
    ASSERT_NE(said.find("Analysis completed successfully"), std::string::npos) << said;
    std::size_t refusals = 0;
    // end is the next newline or the end of the text, so a last line without a newline is read
    // too.
    for (std::size_t begin = 0, end; begin < said.size(); begin = end + 1) {
        end = std::min(said.find('\n', begin), said.size());
        const std::string line = said.substr(begin, end - begin);
        // Only lines containing "): error " count as error findings; all other lines are passed
        // over.
        if (line.find("): error ") == std::string::npos)
            continue;
        if (line.find("refused.sarif(") != std::string::npos) {
            ++refusals;
            continue;
        }
        // Matching "log-<i>.sarif(" with the parenthesis keeps log-1 from matching log-10 and
        // similar names.
        for (std::size_t i = 0; i < std::size(rows); ++i)
            if (line.find("log-" + std::to_string(i) + ".sarif(") != std::string::npos)
                ADD_FAILURE() << rows[i].reason << ": " << line;
    }
    // With no refusal, the pattern no longer matches the report's format, and the loop above would
    // pass without checking anything.
    EXPECT_GT(refusals, 0u) << "the Multitool finds the error of the refused log: " << said;
}

}  // namespace
