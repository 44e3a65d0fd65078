// quorvel --fix and --diff as a user runs them: the corrected copy beside the
// tip file or where -o says, checked and reported; the tip file never
// written, by any name; an existing copy kept without --force; nothing
// half-written left behind; the diff as diff -u writes it, which patch and
// git apply accept and which yields the copy.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"
#include "test_files.h"

namespace {

using clitest::Call;
using clitest::firstLine;
using clitest::Outcome;
using clitest::quorvel;
using clitest::readAll;
using clitest::success;

namespace fs = std::filesystem;

const std::string head =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\n  <versionsNr>3.0</versionsNr>\n  <wsArt>17</wsArt>\n";

// A lotto file with one ticket of one tip for each list.
std::string lotto(const std::vector<std::string>& lists)
{
    std::string text = head;
    for (const std::string& list : lists)
        text += "  <schein>\n    <lottoTipp>" + list + "</lottoTipp>\n  </schein>\n";
    return text + "</qarn>\n";
}

// A sorted tip of six two-digit numbers that needs no repair, used as the untouched middle ticket
// and as a correct file.
const std::string good = "01,02,03,04,05,06";
// One fault of each kind the summary counts: 4 lacks its leading zero, and 11,03, 17 is both
// unsorted and holds a blank, which the repair turns into 03,11,17.
const std::string repairable = lotto({"4,11,17,28,40,45", good, "11,03, 17,28,40,45"});
const std::string repaired = lotto({"04,11,17,28,40,45", good, "03,11,17,28,40,45"});
// The repair line written to standard error for repairable, compared byte for byte, so its
// wording, the order of the kinds and the × sign must match the checker's.
const std::string summary = "3 Stellen korrigiert: 1 × führende Null ergänzt, 1 × Zahlen sortiert, 1 × Leerraum entfernt.";

// A comment after the declaration.
std::string withComment(std::string text)
{
    // Inserts after the first line break, between the XML declaration and <qarn>, so every later
    // line moves down by one.
    return text.insert(text.find('\n') + 1, "<!-- Tipps für Mai -->\n");
}

// Empties the folder before each use, so a copy or leftover from an earlier row cannot pass for
// this run's output when namesIn lists it.
std::string freshFolder(const std::string& name)
{
    const std::string folder = lvxtest::tempPath(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// lvxtest::writeFile takes names relative to lvxtest::tempDir(), so the folder, which freshFolder
// places there, is turned back into such a name; callers use the result as the file's path.
std::string writeIn(const std::string& folder, const std::string& name, const std::string& bytes)
{
    return lvxtest::writeFile(fs::path(folder).lexically_relative(lvxtest::tempDir()).string() + "/" + name, bytes);
}

// The names in a folder, hidden ones too, sorted.
std::vector<std::string> namesIn(const std::string& folder)
{
    // directory_iterator skips only . and .., so a hidden temporary file left in the folder shows
    // up here and fails the comparison.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the tests compare against fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

// The folder becomes the working directory, so relative names in the arguments and in the messages
// match. Standard input defaults to /dev/null, so no run waits for input.
Outcome runIn(const std::string& folder, const std::vector<std::string>& arguments, const std::string& input = "/dev/null")
{
    Call call;
    call.arguments = arguments;
    call.folder = folder;
    call.input = input;
    return quorvel(call);
}

TEST(CliFix, WritesTheCorrectedCopyBesideTheFileAndChecksIt)
{
    // Each row gives the tip file's bytes, the options placed after its name, the expected copy,
    // the exit status and the first line of standard output, which reports the copy's check.
    const struct {
        const char* reason;
        std::string bytes;
        std::vector<std::string> options;
        std::string copy;  // empty: no copy is written
        int status;
        std::string out;  // the first line of standard output
        std::string err;
    } rows[] = {
        {"every fault repaired: the copy is correct", repairable, {}, repaired, 0, success,
         "tipps.korrigiert.lvx: " + summary + "\n"},
        {"one place: the singular", lotto({"4,11,17,28,40,45"}), {}, lotto({"04,11,17,28,40,45"}), 0, success,
         "tipps.korrigiert.lvx: 1 Stelle korrigiert: 1 × führende Null ergänzt.\n"},
        {"an error left: the copy's errors are reported, at the copy's places",
         lotto({"4,11,17,28,40,45", "01,02,03,04,05,46"}), {}, lotto({"04,11,17,28,40,45", "01,02,03,04,05,46"}), 1,
         "Die Datei enthält in der Zeile 9, Spalte 31 Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung "
         "entsprechen.",
         "tipps.korrigiert.lvx: 1 Stelle korrigiert: 1 × führende Null ergänzt.\n"},
        {"line ends, byte-order mark, comments and padding stay as they are",
         "\xEF\xBB\xBF" + lvxtest::crlf(withComment(repairable)) + "   \r\n",
         {}, "\xEF\xBB\xBF" + lvxtest::crlf(withComment(repaired)) + "   \r\n", 0, success,
         "tipps.korrigiert.lvx: " + summary + "\n"},
        {"nothing to repair in a faulty file: no copy, the file's own answer", lotto({"01,02,03,04,05,46"}), {}, "", 1,
         "Die Datei enthält in der Zeile 6, Spalte 31 Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung "
         "entsprechen.",
         "tipps.lvx: nichts sicher zu korrigieren; keine Kopie geschrieben.\n"},
        {"a correct file: no copy", lotto({good}), {}, "", 0, success, ""},
        {"-o names the copy", repairable, {"-o", "neu.lvx"}, repaired, 0, success, "neu.lvx: " + summary + "\n"},
        {"--output= too", repairable, {"--output=neu.lvx"}, repaired, 0, success, "neu.lvx: " + summary + "\n"},
        {"-o bundled with its name", repairable, {"-oneu.lvx"}, repaired, 0, success, "neu.lvx: " + summary + "\n"},
        {"a copy without .lvx is written, and its check says what the name lacks", repairable, {"-o", "neu.txt"},
         repaired, 1, "Ungültiger Dateiname. Die Datei muss mit '.lvx' enden.", "neu.txt: " + summary + "\n"},
        {"-q: nothing for the correct copy, the repairs are still named", repairable, {"-q"}, repaired, 0, "",
         "tipps.korrigiert.lvx: " + summary + "\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const std::string folder = freshFolder("fix");
        writeIn(folder, "tipps.lvx", row.bytes);
        std::vector<std::string> arguments{"--fix", "tipps.lvx"};
        arguments.insert(arguments.end(), row.options.begin(), row.options.end());
        const Outcome run = runIn(folder, arguments);
        EXPECT_EQ(row.status, run.status);
        EXPECT_EQ(row.out, firstLine(run.out));
        EXPECT_EQ(row.err, run.err);
        // Every row, whether repaired or not, must leave the tip file's bytes unchanged.
        EXPECT_EQ(row.bytes, readAll(folder + "/tipps.lvx")) << "the tip file stays as it was";
        // With no options, or only -q, the copy takes the default name tipps.korrigiert.lvx. Every
        // other row uses neu.lvx, except the one whose -o argument is neu.txt.
        const std::string copyName = row.options.empty() || row.options[0] == "-q" ? "tipps.korrigiert.lvx" : "neu.lvx";
        const std::string copyFile = row.options.size() == 2 && row.options[1] == "neu.txt" ? "neu.txt" : copyName;
        // When no copy is expected, the folder must still hold the tip file alone, so neither a
        // copy nor a temporary file was written.
        if (row.copy.empty()) {
            EXPECT_EQ(std::vector<std::string>{"tipps.lvx"}, namesIn(folder)) << "nothing written";
        } else {
            EXPECT_EQ(row.copy, readAll(folder + "/" + copyFile));
            // The literal list is already sorted as namesIn returns it: neu.lvx, neu.txt and
            // tipps.korrigiert.lvx all sort before tipps.lvx, the last because k comes before l.
            EXPECT_EQ((std::vector<std::string>{copyFile, "tipps.lvx"}), namesIn(folder)) << "nothing else left";
        }
    }
}

TEST(CliFix, TheCopysCheckIsReportedInTheChosenFormat)
{
    const std::string folder = freshFolder("fix-formats");
    writeIn(folder, "tipps.lvx", lotto({"4,11,17,28,40,45", "01,02,03,04,05,46"}));
    const Outcome json = runIn(folder, {"--fix", "--json", "tipps.lvx"});
    EXPECT_EQ(1, json.status);
    EXPECT_EQ(0u, json.out.rfind("{\"file\": \"tipps.korrigiert.lvx\", \"ok\": false", 0)) << json.out;
    // The JSON run's copy must go. Otherwise the next run would meet an existing copy without
    // --force and stop with status 2.
    fs::remove(folder + "/tipps.korrigiert.lvx");
    const Outcome gnu = runIn(folder, {"--fix", "--format=gnu", "tipps.lvx"});
    EXPECT_EQ(0u, gnu.out.rfind("tipps.korrigiert.lvx:9:31: error: ", 0)) << gnu.out;
}

TEST(CliFix, NeverWritesTheTipFileByAnyName)
{
    // This refusal follows "quorvel: NAME: " in every row, where NAME is the -o argument as typed.
    const std::string refusal =
        "Das ist die Tippdatei selbst, die nie überschrieben wird; -o nennt eine andere Datei.\n";
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        std::string makeName;  // "link" or "hard": made before the run, to the tip file
    } rows[] = {
        {"the same name", {"--fix", "tipps.lvx", "-o", "tipps.lvx"}, ""},
        {"the same name, with --force", {"--fix", "tipps.lvx", "-o", "tipps.lvx", "--force"}, ""},
        {"another spelling of the path", {"--fix", "tipps.lvx", "-o", "./tipps.lvx", "--force"}, ""},
        {"a name in quotes, which the check removes", {"--fix", "\"tipps.lvx\"", "-o", "tipps.lvx", "--force"}, ""},
        {"a symbolic link to it", {"--fix", "tipps.lvx", "-o", "verweis.lvx", "--force"}, "link"},
        {"a hard link to it", {"--fix", "tipps.lvx", "-o", "verweis.lvx", "--force"}, "hard"},
        {"the tip file as a link, the copy at its target", {"--fix", "verweis.lvx", "-o", "tipps.lvx", "--force"},
         "link"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const std::string folder = freshFolder("fix-self");
        const std::string tipFile = writeIn(folder, "tipps.lvx", repairable);
        // The link holds a relative target, so it resolves to tipps.lvx in the same folder.
        if (row.makeName == "link")
            fs::create_symlink("tipps.lvx", folder + "/verweis.lvx");
        // A hard link is a second name for the same file, so comparing names alone would not catch
        // it.
        if (row.makeName == "hard")
            fs::create_hard_link(tipFile, folder + "/verweis.lvx");
        // Listed after the links are made, so they count as part of what must stay.
        const std::vector<std::string> before = namesIn(folder);
        const Outcome run = runIn(folder, row.arguments);
        EXPECT_EQ(2, run.status);
        // In every row the fourth argument is the name given to -o.
        const std::string target = row.arguments[3];
        EXPECT_EQ("quorvel: " + target + ": " + refusal, run.err);
        EXPECT_EQ(repairable, readAll(tipFile));
        EXPECT_EQ(before, namesIn(folder)) << "nothing written, nothing left";
        // symlink_status does not follow links, so this fails if tipps.lvx was replaced by a link,
        // even one to the same bytes.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tipFile))) << "still the file itself";
    }
}

TEST(CliFix, AnExistingFileIsReplacedOnlyWithForce)
{
    const std::string folder = freshFolder("fix-force");
    writeIn(folder, "tipps.lvx", repairable);
    // An existing file at the default copy name, holding bytes no repair would produce, so any
    // replacement shows.
    writeIn(folder, "tipps.korrigiert.lvx", "alt");
    const Outcome kept = runIn(folder, {"--fix", "tipps.lvx"});
    EXPECT_EQ(2, kept.status);
    EXPECT_EQ("quorvel: tipps.korrigiert.lvx: Die Datei gibt es schon; --force überschreibt sie.\n", kept.err);
    EXPECT_EQ("alt", readAll(folder + "/tipps.korrigiert.lvx"));
    EXPECT_EQ(0u, kept.out.rfind("Die Datei enthält in der Zeile 6", 0)) << "the tip file's own errors instead";

    // --force comes before --fix here, so the order of the options does not matter.
    const Outcome replaced = runIn(folder, {"--force", "--fix", "tipps.lvx"});
    EXPECT_EQ(0, replaced.status);
    EXPECT_EQ(repaired, readAll(folder + "/tipps.korrigiert.lvx"));
    EXPECT_EQ((std::vector<std::string>{"tipps.korrigiert.lvx", "tipps.lvx"}), namesIn(folder));
}

TEST(CliFix, NothingHalfWrittenIsLeftWhenTheCopyCannotBeWritten)
{
    // Each row makes writing the copy fail in a different way. In the first row, ignoring SIGXFSZ
    // lets a write past ulimit -f 0 fail with an error instead of ending the process.
    const struct {
        const char* reason;
        std::string before;  // a shell command run first, in the folder
        std::vector<std::string> options;
        std::string shellPrefix;  // limits for the run
        std::string err;
    } rows[] = {
        {"no room for a single byte", "", {}, "trap '' XFSZ; ulimit -f 0; ",
         "quorvel: tipps.korrigiert.lvx: Die Kopie konnte nicht geschrieben werden. Die Kopie wäre größer, als das "
         "System einer Datei erlaubt.\n"},
        {"a folder that is not there", "", {"-o", "fehlt/neu.lvx"}, "",
         "quorvel: fehlt/neu.lvx: Die Kopie konnte nicht geschrieben werden. Den Ordner gibt es nicht.\n"},
        {"a folder of the copy's name", "mkdir tipps.korrigiert.lvx", {"--force"}, "",
         "quorvel: tipps.korrigiert.lvx: Die Kopie konnte nicht geschrieben werden. Unter dem Namen steht ein "
         "Ordner.\n"},
        {"a link of the copy's name is not replaced, not even with --force", "ln -s /dev/null tipps.korrigiert.lvx",
         {"--force"}, "",
         "quorvel: tipps.korrigiert.lvx: Unter dem Namen steht keine gewöhnliche Datei, sondern ein Verweis, ein "
         "Gerät oder eine Pipe; -o nennt eine andere Datei.\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const std::string folder = freshFolder("fix-fails");
        writeIn(folder, "tipps.lvx", repairable);
        if (!row.before.empty()) {
            // The command runs in the folder, so mkdir or ln puts the obstacle under the copy's
            // default name.
            ASSERT_EQ(0, std::system(("cd " + clitest::quoted(folder) + " && " + row.before).c_str()));
        }
        // Taken after that command, so the folder or link it made is part of what must stay
        // unchanged.
        const std::vector<std::string> before = namesIn(folder);
        std::vector<std::string> arguments{"--fix", "tipps.lvx"};
        arguments.insert(arguments.end(), row.options.begin(), row.options.end());
        // The limits hold for the checker alone, in a subshell; its standard
        // error goes through a pipe, which no limit on files stops.
        std::string command = "cd " + clitest::quoted(folder) + " && bash -c " +
                              clitest::quoted("(" + row.shellPrefix + "exec \"$0\" \"$@\") 2>&1 >/dev/null; echo \"$?\"") +
                              " " + clitest::quoted(QUORVEL_BINARY);
        for (const std::string& argument : arguments)
            command += " " + clitest::quoted(argument);
        const std::string err = lvxtest::tempPath("fix-fails.err");
        // In the bash command, 2>&1 comes before >/dev/null, so the checker's standard error goes
        // into this pipe and its standard output is dropped. The echo then appends the checker's
        // status.
        ASSERT_EQ(0, std::system((command + " | cat >" + err).c_str()));
        EXPECT_EQ(row.err + "2\n", readAll(err)) << "the message, then the status";
        // The names are the same as before the run: a failed write leaves neither a copy nor a
        // temporary file.
        EXPECT_EQ(before, namesIn(folder)) << "no copy, no temporary file";
        EXPECT_EQ(repairable, readAll(folder + "/tipps.lvx"));
    }
}

TEST(CliFix, SeveralFilesFoldersAndStandardInput)
{
    const std::string folder = freshFolder("fix-several");
    fs::create_directories(folder + "/unter");
    writeIn(folder, "a.lvx", repairable);
    // A file in a subfolder, to show that its copy is written beside it as unter/b.korrigiert.lvx.
    writeIn(folder, "unter/b.lvx", lotto({"4,11,17,28,40,45"}));
    writeIn(folder, "unter/c.lvx", lotto({good}));

    const Outcome several = runIn(folder, {"--fix", "a.lvx", "unter/b.lvx"});
    EXPECT_EQ(0, several.status);
    // The repair lines come first, then the count. The count covers the copies, which are both
    // correct: 2 korrekt, 0 fehlerhaft.
    EXPECT_EQ("a.korrigiert.lvx: " + summary +
                  "\nunter/b.korrigiert.lvx: 1 Stelle korrigiert: 1 × führende Null ergänzt.\n"
                  "2 Dateien geprüft: 2 korrekt, 0 fehlerhaft.\n",
              several.err);
    EXPECT_EQ("a.korrigiert.lvx: " + success + "\nunter/b.korrigiert.lvx: " + success + "\n", several.out)
        << "each result is the copy's, named by the copy";
    EXPECT_EQ(repaired, readAll(folder + "/a.korrigiert.lvx"));

    // Again with -r: the copies are among the files found, and need nothing;
    // the tip files' copies are there already.
    const Outcome again = runIn(folder, {"--fix", "-r", "."});
    EXPECT_EQ(2, again.status);
    EXPECT_NE(std::string::npos, again.err.find("quorvel: ./a.korrigiert.lvx: Die Datei gibt es schon")) << again.err;
    EXPECT_NE(std::string::npos, again.out.find("./a.korrigiert.lvx: " + success)) << again.out;

    // Standard input is read from a.lvx, and -o names a new file, which the repair line names.
    const Outcome input = runIn(folder, {"--fix", "-", "-o", "aus.lvx"}, folder + "/a.lvx");
    EXPECT_EQ(0, input.status);
    EXPECT_EQ("aus.lvx: " + summary + "\n", input.err);
    EXPECT_EQ(repaired, readAll(folder + "/aus.lvx"));
    // Standard input is a.lvx itself, so -o a.lvx names the source and is refused even with
    // --force.
    const Outcome intoItself = runIn(folder, {"--fix", "-", "-o", "a.lvx", "--force"}, folder + "/a.lvx");
    EXPECT_EQ(2, intoItself.status) << "standard input read from the file named by -o";
    EXPECT_EQ(repairable, readAll(folder + "/a.lvx"));
}

TEST(CliFix, OptionsThatDoNotGoTogether)
{
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        std::string err;
    } rows[] = {
        {"--fix and --diff", {"--fix", "--diff", "a.lvx"}, "--fix und --diff schließen einander aus"},
        {"-o without --fix", {"-o", "b.lvx", "a.lvx"}, "-o und --force gehören zu --fix"},
        {"-o with --diff", {"--diff", "-o", "b.lvx", "a.lvx"}, "-o und --force gehören zu --fix"},
        {"--force without --fix", {"--force", "a.lvx"}, "-o und --force gehören zu --fix"},
        {"a diff is no JSON or SARIF: the format would frame it", {"--diff", "--format=sarif", "a.lvx"},
         "--diff schreibt einen Diff; --format=sarif passt nicht dazu"},
        {"-o with two files", {"--fix", "-o", "b.lvx", "a.lvx", "c.lvx"}, "bei mehreren schreibt --fix jede Kopie"},
        {"-o with -r", {"--fix", "-r", "-o", "b.lvx", "."}, "bei mehreren schreibt --fix jede Kopie"},
        {"-o without its name", {"--fix", "a.lvx", "-o"}, "-o braucht einen Dateinamen"},
        {"-o to standard output", {"--fix", "a.lvx", "-o", "-"}, "die Kopie geht nicht auf die Standardausgabe"},
        {"--fix on standard input without -o", {"--fix", "-"}, "--fix mit der Standardeingabe braucht -o DATEI"},
        {"--fix takes no value", {"--fix=ja", "a.lvx"}, "die Option --fix nimmt keinen Wert"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        // No folder is set. Every row must end with status 2 and print nothing on standard output.
        const Outcome run = quorvel(row.arguments);
        EXPECT_EQ(2, run.status);
        EXPECT_EQ("", run.out);
        // Uses find, not equality, so the test does not depend on the text around the message.
        EXPECT_NE(std::string::npos, run.err.find(row.err)) << run.err;
    }
}

TEST(CliFix, TheUsageNamesTheRepairOptions)
{
    const Outcome run = quorvel({"--help"});
    for (const char* option : {"--fix", "--diff", "-o, --output=DATEI", "--force", "NAME.korrigiert.lvx",
                               "Mit --fix und --diff zählt die korrigierte Kopie."})
        EXPECT_NE(std::string::npos, run.out.find(option)) << option;
}

// The diff of each file against `diff -u` of the file and the copy that
// --fix writes, with the same labels; then patch applies it to a copy of the
// file and yields that copy, and git apply accepts it.
TEST(CliDiff, AsDiffWritesItAndPatchAppliesIt)
{
    if (std::system("diff --version >/dev/null 2>&1 && patch --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "diff or patch is missing (tests/run-all installs them)";
    // Seven comment lines of 13 bytes each: two blanks, "<!-- ", one digit, " -->" and the line
    // end; cutting 13 bytes leaves six. diff -u keeps three lines of context on each side, so
    // changes six lines apart share a hunk and seven apart do not.
    std::string lines;
    for (int i = 1; i <= 7; ++i)
        lines += "  <!-- " + std::to_string(i) + " -->\n";
    // A one-line ticket whose 4 lacks its leading zero.
    const std::string ticket4 = "  <schein><lottoTipp>4,11,17,28,40,45</lottoTipp></schein>\n";
    // A last ticket with 02 before 01, so the copy sorts it, followed by the closing tag.
    const std::string lastTicket = "  <schein><lottoTipp>02,01,03,04,05,06</lottoTipp></schein>\n</qarn>\n";
    const struct {
        const char* reason;
        std::string name;
        std::string bytes;
        int status;         // of the copy as it would be
        std::string label;  // the name as diff writes it in its header; empty: as it is
    } rows[] = {
        {"faults in three tickets, one hunk each", "tipps.lvx",
         head + ticket4 + lines + lines + ticket4 + lines + lastTicket, 0, ""},
        {"changes six lines apart share a hunk", "nah.lvx",
         head + ticket4 + lines.substr(0, lines.size() - 13) + ticket4 + "</qarn>\n", 0, ""},
        {"seven lines apart they do not", "fern.lvx", head + ticket4 + lines + ticket4 + "</qarn>\n", 0, ""},
        {"the whole file on one line without a line end", "eine-zeile.lvx",
         "<qarn><versionsNr>3</versionsNr><wsArt>17</wsArt><schein><lottoTipp>1,2,3,4,5,6</lottoTipp></schein></qarn>",
         0, ""},
        {"the last line changes and has no line end", "ohne-ende.lvx",
         head + "  <schein><lottoTipp>4,11,17,28,40,45</lottoTipp></schein></qarn>", 0, ""},
        {"CR LF and a byte-order mark", "crlf.lvx", "\xEF\xBB\xBF" + lvxtest::crlf(repairable), 0, ""},
        {"a list over several lines, joined into one", "zeilen.lvx",
         head + "  <schein>\n    <lottoTipp>\n      01,02,03,\n      04,05,06\n    </lottoTipp>\n  </schein>\n</qarn>\n", 0,
         ""},
        {"an error left", "rest.lvx", lotto({"4,11,17,28,40,45", "01,02,03,04,05,46"}), 1, ""},
        {"a name with a blank, in quotes", "mein tipp.lvx", repairable, 0, "\"mein tipp.lvx\""},
        {"a name beyond ASCII, its bytes in octal", "tipps-für-mai.lvx", repairable, 0, "\"tipps-f\\303\\274r-mai.lvx\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const std::string folder = freshFolder("diff");
        writeIn(folder, row.name, row.bytes);
        // Its status must be that of the copy as it would be, and the folder must still hold only
        // the tip file.
        const Outcome run = runIn(folder, {"--diff", row.name});
        EXPECT_EQ(row.status, run.status);
        EXPECT_EQ(std::vector<std::string>{row.name}, namesIn(folder)) << "--diff writes nothing";

        // The same repairs written out by --fix give the copy that the diff should produce.
        ASSERT_EQ(row.status, runIn(folder, {"--fix", row.name, "-o", "kopie.lvx"}).status);
        const std::string copy = readAll(folder + "/kopie.lvx");
        // Each row must have something to repair; otherwise both diffs would be empty and the
        // comparison would prove nothing.
        ASSERT_NE(row.bytes, copy);
        const std::string label = row.label.empty() ? row.name : row.label;
        const std::string diffOut = lvxtest::tempPath("expected.diff");
        // The two --label options set the --- and +++ headers to the name and to the name plus
        // (korrigiert). diff's own status, 1 when the files differ, is ignored.
        std::system(("cd " + clitest::quoted(folder) + " && diff -u --label " + clitest::quoted(label) + " --label " +
                     clitest::quoted(label + " (korrigiert)") + " " + clitest::quoted(row.name) + " kopie.lvx >" +
                     diffOut)
                        .c_str());
        EXPECT_EQ(readAll(diffOut), run.out);

        writeIn(folder, "repairs.diff", run.out);
        // The dry run must pass first, so a failing patch writes nothing. -o sends the result to
        // applied.lvx and leaves the tip file as it was.
        const std::string patch = "cd " + clitest::quoted(folder) +
                                  " && patch -p0 --dry-run -s <repairs.diff >/dev/null"
                                  " && patch -p0 -s -o applied.lvx <repairs.diff >/dev/null";
        EXPECT_EQ(0, std::system(patch.c_str()));
        EXPECT_EQ(copy, readAll(folder + "/applied.lvx")) << "patch yields the copy that --fix writes";
        EXPECT_EQ(row.bytes, readAll(folder + "/" + row.name)) << "patch -o leaves the file";
        if (std::system("git --version >/dev/null 2>&1") == 0) {
            const std::string git = "cd " + clitest::quoted(folder) + " && git apply --check repairs.diff";
            EXPECT_EQ(0, std::system(git.c_str())) << "git apply accepts it";
        }
    }
}

TEST(CliDiff, NamesTheRepairsAndWhatCannotBeRepaired)
{
    const std::string folder = freshFolder("diff-notes");
    writeIn(folder, "a.lvx", repairable);
    writeIn(folder, "b.lvx", lotto({"01,02,03,04,05,46"}));
    writeIn(folder, "c.lvx", lotto({good}));
    // a.lvx can be repaired, b.lvx is faulty with nothing to repair, c.lvx is correct, and
    // fehlt.lvx is never made.
    const Outcome run = runIn(folder, {"--diff", "a.lvx", "b.lvx", "c.lvx", "fehlt.lvx"});
    // Status 2 because one file could not be opened.
    EXPECT_EQ(2, run.status);
    EXPECT_EQ(0u, run.out.rfind("--- a.lvx\n+++ a.lvx (korrigiert)\n@@ ", 0)) << "only a.lvx has a diff";
    EXPECT_EQ(std::string::npos, run.out.find("b.lvx"));
    // The lines follow the argument order, and c.lvx needs none. The count takes a.lvx's copy and
    // c.lvx as correct, b.lvx as faulty and fehlt.lvx as unreadable.
    EXPECT_EQ("a.lvx: " + summary + "\nb.lvx: nichts sicher zu korrigieren.\n"
              "quorvel: fehlt.lvx: Konnte Datei nicht öffnen.\n"
              "4 Dateien geprüft: 2 korrekt, 1 fehlerhaft, 1 nicht lesbar.\n",
              run.err);

    const Outcome input = runIn(folder, {"--diff", "-"}, folder + "/a.lvx");
    EXPECT_EQ(0, input.status);
    EXPECT_EQ(0u, input.out.rfind("--- <stdin>\n+++ <stdin> (korrigiert)\n", 0)) << input.out;
}

}  // namespace
