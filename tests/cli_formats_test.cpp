// The output formats of the command-line checker against golden files, and
// as the tools that read them see it: vim's quickfix list for "gnu", a JSON
// object per line, the escapes of workflow commands.
//
// The goldens live in tests/golden; QUORVEL_UPDATE_GOLDEN=1 (or
// tests/update-goldens) writes them anew from the checker's output instead of
// comparing, for when the validator's texts change on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "cli_run.h"
#include "test_files.h"

namespace {

using clitest::Call;
using clitest::example;
using clitest::Outcome;
using clitest::quorvel;
using clitest::success;

const std::string goldenFolder = std::string(QUORVEL_SOURCE_DIR) + "/tests/golden/";

bool updatingGoldens()
{
    const char* update = std::getenv("QUORVEL_UPDATE_GOLDEN");
    return update != nullptr && *update != '\0' && std::string(update) != "0";
}

void expectGolden(const std::string& golden, const std::string& actual)
{
    const std::string path = goldenFolder + golden;
    if (updatingGoldens()) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
        return;
    }
    EXPECT_EQ(actual, clitest::readAll(path)) << "golden " << golden
                                              << " (QUORVEL_UPDATE_GOLDEN=1 writes it anew)";
}

// Each format over the same inputs, named relative to the examples folder so
// that the goldens hold the same names on every machine.
TEST(CliFormats, EachFormatMatchesItsGoldenFile)
{
    const std::vector<std::string> several = {"lotto.lvx", "fehler-zahl-zu-gross.lvx", "fehler-kodierung.lvx"};
    const struct {
        const char* inputs;  // the case, part of the golden's name
        std::vector<std::string> arguments;
        std::string input;  // standard input
        int status;
        std::string err;    // in the text format
    } cases[] = {
        {"place", {"fehler-zahl-zu-gross.lvx"}, "/dev/null", 1, ""},
        {"no-place", {"fehler-kodierung.lvx"}, "/dev/null", 1, ""},
        {"correct", {"lotto.lvx"}, "/dev/null", 0, ""},
        {"several", several, "/dev/null", 1, "3 Dateien geprüft: 1 korrekt, 2 fehlerhaft.\n"},
        {"quiet", {"-q", "lotto.lvx", "fehler-zahl-zu-gross.lvx", "fehler-kodierung.lvx"}, "/dev/null", 1,
         "3 Dateien geprüft: 1 korrekt, 2 fehlerhaft.\n"},
        {"stdin", {"-"}, example("fehler-tag-nicht-geschlossen.lvx"), 1, ""},
        // Three faulty tickets: all of them, the first two and a count of
        // the rest, and the first alone as a check that stops at it.
        {"several-errors", {"fehler-mehrere-scheine.lvx"}, "/dev/null", 1, ""},
        {"capped", {"--max-errors=2", "fehler-mehrere-scheine.lvx"}, "/dev/null", 1, ""},
        {"first-error", {"--max-errors=1", "fehler-mehrere-scheine.lvx"}, "/dev/null", 1, ""},
        // The version ends the check: the rest of the file is not checked.
        {"stopped", {"fehler-falsche-version.lvx"}, "/dev/null", 1, ""},
    };
    const struct {
        const char* name;
        const char* option;
        bool summary;
    } formats[] = {
        {"text", "--format=text", true},
        {"gnu", "--format=gnu", false},
        {"json", "--format=json", false},
        {"github", "--format=github", false},
        {"sarif", "--format=sarif", false},
    };
    for (const auto& format : formats) {
        for (const auto& row : cases) {
            const std::string golden = std::string("formats/") + row.inputs + "." + format.name;
            SCOPED_TRACE(golden);
            Call call;
            call.folder = clitest::examplesFolder();
            call.arguments = {format.option, "--color=never"};
            call.arguments.insert(call.arguments.end(), row.arguments.begin(), row.arguments.end());
            call.input = row.input;
            const Outcome run = quorvel(call);
            expectGolden(golden, run.out);
            EXPECT_EQ(run.status, row.status);
            EXPECT_EQ(run.err, format.summary ? row.err : "") << "only the text format counts on standard error";
        }
    }
}

// The terminal output with and without colour, for the pieces of an excerpt:
// a piece within a line, an unclosed tag, a piece on line 3 near the top.
TEST(CliFormats, TerminalOutputMatchesTheGoldenFiles)
{
    const struct {
        const char* example;
        const char* golden;
        const char* color;
    } rows[] = {
        {"fehler-zahl-zu-gross.lvx", "zahl-zu-gross.txt", "--color=never"},
        {"fehler-zahl-zu-gross.lvx", "zahl-zu-gross.color.txt", "--color=always"},
        {"fehler-tag-nicht-geschlossen.lvx", "tag-nicht-geschlossen.txt", "--color=never"},
        {"fehler-falsche-version.lvx", "falsche-version.color.txt", "--color=always"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.golden);
        expectGolden(row.golden, quorvel({row.color, example(row.example)}).out);
    }
}

// The hint of a failed check follows the excerpt on a line of its own, and in
// "gnu" as a note at the error's place; an empty hint prints nothing.
TEST(CliFormats, TheHintFollowsWhenThereIsOne)
{
    for (const char* file : {"fehler-zahl-zu-gross.lvx", "fehler-kodierung.lvx", "fehler-toto-strich.lvx"}) {
        SCOPED_TRACE(file);
        const lvxtest::Result result = lvxtest::checkName(example(file));
        const std::string text = quorvel({"--color=never", example(file)}).out;
        const std::string gnu = quorvel({"--format=gnu", example(file)}).out;
        const std::string place = result.line != 0
                                      ? ":" + std::to_string(result.line) + ":" + std::to_string(result.column)
                                      : std::string();
        if (result.hint.empty()) {
            EXPECT_EQ(text.find("Hinweis:"), std::string::npos);
            EXPECT_EQ(gnu.find(": note: "), std::string::npos);
        } else {
            const std::string line = "Hinweis: " + result.hint + "\n";
            EXPECT_EQ(text.substr(text.size() - std::min(text.size(), line.size())), line) << "the last line";
            EXPECT_NE(gnu.find(example(file) + place + ": note: " + result.hint + "\n"), std::string::npos) << gnu;
            const std::string coloured = quorvel({"--color=always", example(file)}).out;
            EXPECT_NE(coloured.find("\x1b[0;1;30mHinweis:\x1b[0m " + result.hint), std::string::npos);
        }
    }
}

TEST(CliFormats, JsonGivesOneObjectPerLine)
{
    const std::string good = example("lotto.lvx");
    const std::string bad = example("fehler-kodierung.lvx");
    const Outcome run = quorvel({"--json", good, bad});
    const lvxtest::Result faulty = lvxtest::checkName(bad);
    const std::string error = "\"message\": \"Die Datei entspricht nicht dem Datenformat der aktuellen "
                              "XML-Schnittstellenbeschreibung (UTF-8 oder ASCII).\", \"line\": 0, \"column\": 0, "
                              "\"code\": \"" + faulty.code + "\", \"hint\": \"" + faulty.hint + "\"";
    EXPECT_EQ(run.out, "{\"file\": \"" + good + "\", \"ok\": true, \"message\": \"" + success +
                           "\", \"line\": 0, \"column\": 0, \"errors\": [], \"errorsFound\": 0, "
                           "\"checkedToEnd\": true}\n"
                           "{\"file\": \"" + bad + "\", \"ok\": false, " + error + ", \"errors\": [{" + error +
                           "}], \"errorsFound\": 1, \"checkedToEnd\": false}\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "") << "no count in JSON";
    EXPECT_EQ(quorvel({"--format=json", good, bad}).out, run.out) << "--json is --format=json";
}

TEST(CliFormats, JsonEscapesNamesAndKeepsTheWholeExcerpt)
{
    const std::string dir = lvxtest::tempDir();
    const std::string name = dir + "/a \"b\" \\c\t\xFC.lvx";
    lvxtest::writeFile("a \"b\" \\c\t\xFC.lvx",
                       "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n<schein>\n"
                       "<lottoTipp>01,02,03,04,05,46</lottoTipp>\n</schein>\n</qarn>\n");
    const Outcome run = quorvel({"--json", name});
    const lvxtest::Result faulty = lvxtest::checkName(name);
    const std::string expectedName = "\"" + dir + "/a \\\"b\\\" \\\\c\\t\\ufffd.lvx\"";
    const std::string error = "\"message\": \"Die Datei enthält in der Zeile 5, Spalte 27 Inhalte, "
                              "die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.\", \"line\": 5, "
                              "\"column\": 27, \"code\": \"" + faulty.code + "\", \"hint\": \"" + faulty.hint +
                              "\", \"excerpt\": {\"startLine\": 2, \"endLine\": 8, \"textBefore\": "
                              "\"<versionsNr>3</versionsNr>\\n<wsArt>17</wsArt>\\n<schein>\\n"
                              "<lottoTipp>01,02,03,04,05,\", \"errorText\": \"46\", \"textAfter\": "
                              "\"</lottoTipp>\\n</schein>\\n</qarn>\\n\"}";
    EXPECT_EQ(run.out, "{\"file\": " + expectedName + ", \"ok\": false, " + error + ", \"errors\": [{" + error +
                           "}], \"errorsFound\": 1, \"checkedToEnd\": true}\n");

    // A line of 2 MB is kept whole: no window in JSON.
    const std::string longLine(2 * 1000 * 1000, ' ');
    const std::string wide = lvxtest::writeFile(
        "breit.lvx", "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n<schein>" + longLine +
                         "<lottoTipp>01,02,03,04,05,46</lottoTipp>\n</schein>\n</qarn>\n");
    EXPECT_NE(quorvel({"--json", wide}).out.find("<schein>" + longLine + "<lottoTipp>01,02,03,04,05,"),
              std::string::npos);
}

// Workflow commands end their message at a line break and their properties
// at ':' and ','; '%' starts an escape.
TEST(CliFormats, GithubEscapesNamesAndMessages)
{
    const std::string path = lvxtest::writeFile("a,b:c%d.lvx", "");
    const lvxtest::Result result = lvxtest::checkName(path);
    std::string escapedFolder;
    for (const char c : lvxtest::tempDir())
        escapedFolder += c == ':' ? std::string("%3A") : c == ',' ? std::string("%2C") : std::string(1, c);
    std::string expected = "::error file=" + escapedFolder + "/a%2Cb%3Ac%25d.lvx";
    if (!result.code.empty())
        expected += ",title=" + result.code;
    expected += "::" + result.message;
    if (!result.hint.empty())
        expected += "%0AHinweis: " + result.hint;
    EXPECT_EQ(quorvel({"--format=github", path}).out, expected + "\n");

    Call call;
    call.arguments = {"--format=github", "-"};
    call.input = example("fehler-zahl-zu-gross.lvx");
    EXPECT_EQ(quorvel(call).out.rfind("::error line=14,col=37", 0), 0u) << "standard input names no file";
}

// vim reads the "gnu" output with its default 'errorformat', as :cgetfile and
// :make do, and finds every error with its file, line and column.
TEST(CliFormats, VimFindsEveryErrorOfTheGnuFormat)
{
    if (std::system("vim --version 2>/dev/null | grep -q '+quickfix'") != 0)
        GTEST_SKIP() << "no vim with quickfix (tests/run-all installs it)";
    const std::string blanks = lvxtest::writeFile("mit Leerzeichen und Ümlaut.lvx",
                                                  clitest::readAll(example("fehler-toto-strich.lvx")));
    const std::vector<std::string> files = {example("fehler-zahl-zu-gross.lvx"), example("lotto.lvx"),
                                            example("fehler-kodierung.lvx"), blanks,
                                            example("fehler-tag-nicht-geschlossen.lvx")};
    std::vector<std::string> arguments = {"--format=gnu"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const std::string errors = lvxtest::tempPath("quickfix.txt");
    clitest::Call call;
    call.arguments = arguments;
    call.output = errors;
    quorvel(call);

    const std::string entries = lvxtest::tempPath("quickfix.entries");
    std::remove(entries.c_str());
    const std::string command =
        "cd " + clitest::quoted(lvxtest::tempDir()) + " && timeout 60 vim -es -N -u NONE -i NONE" +
        " -c " + clitest::quoted("cgetfile " + errors) +
        " -c " + clitest::quoted("call writefile(map(filter(getqflist(), 'v:val.valid'), "
                                 "'fnamemodify(bufname(v:val.bufnr), \":p\") . \"|\" . v:val.lnum . \"|\" . "
                                 "v:val.col'), '" + entries + "')") +
        " -c 'qa!' </dev/null >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));

    std::string expected;
    for (const std::string& file : files) {
        const lvxtest::Result result = lvxtest::checkName(file);
        if (!result.hasPlace())
            continue;  // "FILE: error: ..." names no place to jump to
        const std::string entry =
            file + "|" + std::to_string(result.line) + "|" + std::to_string(result.column) + "\n";
        expected += entry;
        if (!result.hint.empty())
            expected += entry;  // the note at the same place
    }
    EXPECT_EQ(clitest::readAll(entries), expected) << clitest::readAll(errors);
}

}  // namespace
