// The command-line checker as a user runs it: options, inputs, exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "cli_run.h"
#include "test_files.h"

namespace {

using clitest::Call;
using clitest::example;
using clitest::firstLine;
using clitest::Outcome;
using clitest::quorvel;
using clitest::success;

namespace fs = std::filesystem;

// The first line printed for fehler-zahl-zu-gross.lvx; it equals contentMessage(14, 37), and the
// same place shows up as "<stdin>:14:37" in the gnu format test of standard input.
const std::string faultyMessage =
    "Die Datei enthält in der Zeile 14, Spalte 37 Inhalte, die nicht der aktuellen "
    "XML-Schnittstellenbeschreibung entsprechen.";
// Carries no line or column. The tests expect it for the encoding example and also for empty
// standard input, where it comes with no hint line.
const std::string encodingMessage =
    "Die Datei entspricht nicht dem Datenformat der aktuellen XML-Schnittstellenbeschreibung (UTF-8 oder ASCII).";
// The message of a content error at that place.
std::string contentMessage(int line, int column)
{
    // Worked example: contentMessage(11, 16) gives "...in der Zeile 11, Spalte 16 Inhalte..." as
    // expected in the --max-errors row further down.
    return "Die Datei enthält in der Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column) +
           " Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.";
}
// The note that follows faultyMessage. The gnu format prints it after "note: " with no "Hinweis: "
// prefix.
const std::string faultyHint = "Die Zahl 46 ist zu groß: Lotto-Zahlen gehen von 01 bis 45.";
// Unlike faultyHint it keeps its "Hinweis: " prefix. The recursive test strips that prefix to
// build the gnu format note.
const std::string encodingHint =
    "Hinweis: Zeile 4, Spalte 14: Das Byte FC gehört zu keinem UTF-8-Zeichen; in Windows-1252 ist FC „ü“, speichern "
    "Sie die Datei also als UTF-8.";
// Expected for any input over 4 MiB. The size-limit test pairs it with a hint that gives only the
// limit, not the real size.
const std::string limitMessage =
    "Die Datei entspricht nicht der aktuellen XML-Schnittstellenbeschreibung. Sie enthält mehr als 1000 Scheine "
    "oder ist größer als 4MB.";

// Exit status 0 means correct, 1 means the check failed, including a bad or empty name, and 2
// means the file could not be read at all.
TEST(Cli, FirstLineIsTheMessageAndTheStatusTellsTheResult)
{
    // Each row passes its file as the only argument. With a single file no count line is written,
    // so standard error must stay empty.
    const struct {
        const char* reason;
        std::string file;
        std::string message;
        int status;
    } rows[] = {
        {"correct lotto file", example("lotto.lvx"), success, 0},
        {"correct toto file with torwette", example("toto.lvx"), success, 0},
        {"correct number-and-star file", example("zahlen-und-sterne.lvx"), success, 0},
        {"positioned error", example("fehler-zahl-zu-gross.lvx"), faultyMessage, 1},
        {"error without a place", example("fehler-kodierung.lvx"), encodingMessage, 1},
        {"the name is passed on unchanged: the validator strips the quotes", "\"" + example("lotto.lvx") + "\"",
         success, 0},
        {"an empty name is the validator's to judge", "", "Keine Datei angegeben.", 1},
        {"a wrong extension is a failed check", "tipps.xml", "Ungültiger Dateiname. Die Datei muss mit '.lvx' enden.",
         1},
        {"a file that cannot be read is no check at all", "/nonexistent/tipps.lvx", "Konnte Datei nicht öffnen.", 2},
    };
    for (const auto& row : rows) {
        // Names the failing row in the test output, because all rows share the same assertions.
        SCOPED_TRACE(row.reason);
        const Outcome run = quorvel({row.file});
        // Only the first line is compared, because a failing file may print a hint line after the
        // message.
        EXPECT_EQ(firstLine(run.out), row.message);
        EXPECT_EQ(run.status, row.status);
        EXPECT_EQ(run.err, "");
    }
}

TEST(Cli, ErrorsWithoutAPlacePrintTheMessageAlone)
{
    // With a single file, the whole output is the message and then the hint, with no file name in
    // front.
    EXPECT_EQ(quorvel({example("fehler-kodierung.lvx")}).out, encodingMessage + "\n" + encodingHint + "\n");
}

TEST(Cli, SeveralFilesTieEachResultToItsNameAndEndWithACount)
{
    // Once there are two names, each result is prefixed with "name: ". The hint line of a failing
    // file follows without a prefix.
    const Outcome run = quorvel({"--color=never", example("lotto.lvx"), example("fehler-kodierung.lvx")});
    EXPECT_EQ(run.out, example("lotto.lvx") + ": " + success + "\n" + example("fehler-kodierung.lvx") + ": " +
                           encodingMessage + "\n" + encodingHint + "\n");
    EXPECT_EQ(run.err, "2 Dateien geprüft: 1 korrekt, 1 fehlerhaft.\n") << "the count goes to standard error";
    EXPECT_EQ(run.status, 1) << "one failing file fails the run";
    // A run where every file is correct exits with 0.
    EXPECT_EQ(quorvel({example("lotto.lvx"), example("toto.lvx")}).status, 0);
    EXPECT_EQ(quorvel({example("lotto.lvx"), "/nonexistent/a.lvx"}).err,
              "2 Dateien geprüft: 1 korrekt, 0 fehlerhaft, 1 nicht lesbar.\n")
        << "a file that could not be read is counted apart";
    // The count line belongs to text output only. In JSON format standard error stays empty even
    // with several files.
    EXPECT_EQ(quorvel({example("lotto.lvx"), "--json", example("toto.lvx")}).err, "") << "only text counts";
}

// The exit status as scripts read it, with grep's and gcc's meaning: the
// worst outcome of the run wins.
TEST(Cli, ExitStatusTellsCorrectFailedOrTrouble)
{
    // One byte over 4 MiB. The file is read, so this is a failed check with status 1, not trouble
    // with status 2.
    const std::string bigFile = lvxtest::writeFile("zu-gross.lvx", std::string(4 * 1024 * 1024 + 1, ' '));
    // An empty inErr is always found, because find("") returns 0. Rows with "" therefore check
    // only the exit status.
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        std::string output;  // where standard output goes; empty: a file
        int status;
        std::string inErr;  // what standard error says, in part
    } rows[] = {
        {"every file correct", {example("lotto.lvx"), example("toto.lvx")}, "", 0, ""},
        {"a file that fails the check", {example("fehler-zahl-zu-gross.lvx")}, "", 1, ""},
        {"a wrong name fails the check too", {"tipps.txt"}, "", 1, ""},
        {"a file over the size limit was read and fails", {bigFile}, "", 1, ""},
        {"a missing file is trouble", {"/nonexistent/a.lvx"}, "", 2, ""},
        {"trouble wins over a failed check", {example("fehler-kodierung.lvx"), "/nonexistent/a.lvx"}, "", 2, ""},
        {"a folder without -r", {clitest::examplesFolder()}, "", 2, "ist ein Ordner"},
        {"no file at all", {}, "", 2, "keine Datei angegeben"},
        {"an unknown long option", {"--fast", example("lotto.lvx")}, "", 2, "unbekannte Option '--fast'"},
        {"an unknown short option", {"-x", example("lotto.lvx")}, "", 2, "unbekannte Option '-x'"},
        {"a bad colour mode", {"--color=sometimes", example("lotto.lvx")}, "", 2, "--color"},
        {"a bad format", {"--format=xml", example("lotto.lvx")}, "", 2, "ungültiges Format: 'xml'"},
        {"--format without its value", {example("lotto.lvx"), "--format"}, "", 2, "--format braucht einen Wert"},
        {"a value for an option that takes none", {"--quiet=yes", example("lotto.lvx")}, "", 2, "keinen Wert"},
        {"a count of errors that is no number", {"--max-errors=viele", example("lotto.lvx")}, "", 2,
         "ungültiger Wert für --max-errors: 'viele'"},
        {"a negative count of errors", {"--max-errors=-1", example("lotto.lvx")}, "", 2, "--max-errors"},
        {"--max-errors without its value", {example("lotto.lvx"), "--max-errors"}, "", 2,
         "--max-errors braucht eine Zahl"},
        {"no jobs at all", {"-j", "0", example("lotto.lvx")}, "", 2,
         "ungültiger Wert für -j: '0' (eine Zahl von 1 bis 256)"},
        {"more jobs than taken", {"--jobs=257", example("lotto.lvx")}, "", 2, "ungültiger Wert für --jobs: '257'"},
        {"a count of jobs that is no number", {"-jviele", example("lotto.lvx")}, "", 2,
         "ungültiger Wert für -j: 'viele'"},
        {"-j without its value", {example("lotto.lvx"), "-j"}, "", 2, "-j braucht eine Zahl"},
        {"--jobs without its value", {example("lotto.lvx"), "--jobs"}, "", 2, "--jobs braucht eine Zahl"},
        {"output that cannot be written", {example("lotto.lvx")}, "/dev/full", 2,
         "quorvel: Die Ausgabe konnte nicht geschrieben werden. Auf dem Gerät ist kein Speicherplatz mehr frei.\n"},
        {"JSON that cannot be written", {"--json", example("fehler-zahl-zu-gross.lvx")}, "/dev/full", 2,
         "Die Ausgabe konnte nicht geschrieben werden. Auf dem Gerät ist kein Speicherplatz mehr frei."},
        {"help that cannot be written", {"--help"}, "/dev/full", 2, "Die Ausgabe konnte nicht geschrieben werden"},
        // The shell's ">&-": the tip file may then be opened as descriptor 1,
        // read-only, and the output still fails instead of landing in it.
        {"standard output closed", {example("lotto.lvx")}, "&-", 2,
         "Die Ausgabe konnte nicht geschrieben werden. Die Ausgabe ist geschlossen."},
    };
    // The rows show that trouble (status 2) outranks a failed check; for example, an encoding
    // fault plus a missing file still gives 2.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        Call call;
        call.arguments = row.arguments;
        call.output = row.output;
        const Outcome run = quorvel(call);
        EXPECT_EQ(run.status, row.status);
        // The text is streamed into the failure message so the actual standard error can be seen
        // next to the expected part.
        EXPECT_NE(run.err.find(row.inErr), std::string::npos) << run.err;
        // Only when standard output stayed empty and went to the default place: then the cause
        // must appear on standard error. Rows such as "trouble wins" may print a result on
        // standard output first.
        if (row.status == 2 && row.output.empty() && run.out.empty()) {
            EXPECT_NE(run.err, "") << "trouble is told on standard error";
        }
    }
}

TEST(Cli, UsageErrorsPrintNothingOnStandardOutputAndShowTheUsage)
{
    // An unknown option stops the run before any file is checked, so standard output gets nothing
    // and the usage text goes to standard error.
    const Outcome run = quorvel({"--fast", example("lotto.lvx")});
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Aufruf: quorvel"), std::string::npos) << run.err;
}

TEST(Cli, HelpAndVersionInLongAndShortForm)
{
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const Outcome run = quorvel({help});
        EXPECT_EQ(run.status, 0);
        // rfind with position 0 can match only at the start, so this checks that the help text
        // begins with the usage line.
        EXPECT_EQ(run.out.rfind("Aufruf: quorvel", 0), 0u);
        // Each listed spelling must appear somewhere in the help; their order is not checked.
        for (const char* option : {"--quiet", "--recursive", "--format=FORMAT", "--max-errors=N", "--json",
                                   "--color[=WANN]", "-V"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    for (const char* version : {"--version", "-V"}) {
        SCOPED_TRACE(version);
        const Outcome run = quorvel({version});
        EXPECT_EQ(run.status, 0);
        // Short and long forms must print the exact same line.
        EXPECT_EQ(run.out, "Quorvel 02.10\n");
    }
}

// Each row compares the whole of standard output. The rows that use -q expect "" because a correct
// file then prints nothing.
TEST(Cli, OptionsAndNamesMixAsWithGnuTools)
{
    // In the "--json is --format=json" row, the later --format=gnu overrides --json. The correct
    // file then prints nothing, as in the plain gnu row.
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        std::string out;
        int status;
    } rows[] = {
        {"-- ends the options", {"--", "--json"},
         "Ungültiger Dateiname. Die Datei muss mit '.lvx' enden.\n"
         "Hinweis: Der Dateiname „--json“ hat keine Endung; erwartet wird die Endung „.lvx“.\n",
         1},
        {"an option after the name", {example("lotto.lvx"), "-q"}, "", 0},
        {"short options bundled", {"-qr", example("lotto.lvx")}, "", 0},
        {"bare --color is auto and the next argument stays a file", {"--color", example("lotto.lvx")},
         success + "\n", 0},
        {"--format takes its value as the next argument", {"--format", "gnu", example("lotto.lvx")}, "", 0},
        {"--json is --format=json", {"--json", "--format=gnu", example("lotto.lvx")}, "", 0},
        {"-j takes its value in the same argument", {"-j2", "-q", example("lotto.lvx")}, "", 0},
        {"-j takes its value as the next argument", {"-j", "2", "-q", example("lotto.lvx")}, "", 0},
        {"-j ends a bundle and takes the rest as its value", {"-qj2", example("lotto.lvx")}, "", 0},
        {"--jobs takes its value after '=' or as the next argument",
         {"--jobs=2", "--jobs", "3", "-q", example("lotto.lvx")}, "", 0},
        {"--max-errors takes its value as the next argument",
         {"--format=gnu", "--max-errors", "1", example("fehler-mehrere-scheine.lvx")},
         example("fehler-mehrere-scheine.lvx") + ":11:16: error: " + contentMessage(11, 16) + "\n" +
             example("fehler-mehrere-scheine.lvx") + ":11:16: note: Die Zahl 4 ist einstellig; Zahlen unter 10 "
             "werden mit führender Null geschrieben, also 04.\n",
         1},
    };
    // The "--max-errors" row keeps one error of several. It expects the gnu form "name:line:col:
    // error:" followed by a "note:" line at the same place.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const Outcome run = quorvel(row.arguments);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.status, row.status);
    }
}

TEST(Cli, QuietPrintsOnlyTheFaultyFiles)
{
    // The faulty file is still printed with its name prefix. The count on standard error still
    // covers all three files.
    const Outcome run = quorvel({"-q", example("lotto.lvx"), example("fehler-kodierung.lvx"), example("toto.lvx")});
    EXPECT_EQ(run.out, example("fehler-kodierung.lvx") + ": " + encodingMessage + "\n" + encodingHint + "\n");
    EXPECT_EQ(run.err, "3 Dateien geprüft: 2 korrekt, 1 fehlerhaft.\n");
    EXPECT_EQ(run.status, 1);
    // A single correct file under --quiet leaves standard output empty.
    EXPECT_EQ(quorvel({"--quiet", example("lotto.lvx")}).out, "");
}

// Standard input has no name: the name rules do not apply, its results carry
// the label <stdin>, and its excerpt comes from the bytes read.
TEST(Cli, StandardInput)
{
    // Here input is a path whose contents feed standard input: /dev/null gives empty input, and a
    // folder cannot be read.
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        std::string input;
        std::string out;
        int status;
    } rows[] = {
        {"a correct file", {"-"}, example("lotto.lvx"), success + "\n", 0},
        {"the label in front of each result", {"-", example("lotto.lvx")}, example("fehler-kodierung.lvx"),
         "<stdin>: " + encodingMessage + "\n" + encodingHint + "\n" + example("lotto.lvx") + ": " + success + "\n",
         1},
        {"gnu format", {"--format=gnu", "-"}, example("fehler-zahl-zu-gross.lvx"),
         "<stdin>:14:37: error: " + faultyMessage + "\n<stdin>:14:37: note: " + faultyHint + "\n", 1},
        {"empty input", {"-"}, "/dev/null", encodingMessage + "\n", 1},
        {"a folder cannot be read", {"-"}, clitest::examplesFolder(), "Konnte Datei nicht öffnen.\n", 2},
        {"what cannot be read has the code of its cause", {"--json", "-"}, clitest::examplesFolder(),
         "{\"file\": \"<stdin>\", \"ok\": false, \"message\": \"Konnte Datei nicht öffnen.\", \"line\": 0, "
         "\"column\": 0, \"code\": \"file-not-readable\", \"hint\": \"Die Datei ist vorhanden",
         2},
    };
    // The JSON row stops in the middle of its hint, so only a prefix of the output is compared.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        Call call;
        call.arguments = row.arguments;
        call.input = row.input;
        const Outcome run = quorvel(call);
        // Compares the first row.out.size() characters. For a text row this is the whole expected
        // output; for the JSON row it is only its start.
        EXPECT_EQ(run.out.substr(0, row.out.size()), row.out);
        EXPECT_EQ(run.status, row.status);
    }
}

TEST(Cli, StandardInputShowsItsExcerptLikeAFile)
{
    // Standard input must give the same excerpt and hint as the file itself. Colour is turned off
    // so the two texts can be compared byte for byte.
    Call call;
    call.arguments = {"--color=never", "-"};
    call.input = example("fehler-zahl-zu-gross.lvx");
    EXPECT_EQ(quorvel(call).out, quorvel({"--color=never", example("fehler-zahl-zu-gross.lvx")}).out);
    call.arguments = {"--json", "-"};
    const std::string fromFile = quorvel({"--json", example("fehler-zahl-zu-gross.lvx")}).out;
    // The JSON of the file is cut at ", \"ok\"", so only its file name is swapped for <stdin> and
    // the rest must match exactly.
    EXPECT_EQ(quorvel(call).out, "{\"file\": \"<stdin>\"" + fromFile.substr(fromFile.find(", \"ok\"")));
}

// Read to the size limit and not beyond: one byte more than 4 MiB tells the
// validator that the input is too large, and the rest stays unread for the
// next reader of the same input.
TEST(Cli, StandardInputIsReadToTheSizeLimitOnly)
{
    const std::size_t limit = 4 * 1024 * 1024;
    // 1000 bytes over the limit. The checker should take limit + 1 bytes and leave 999 for cat.
    const std::string path = lvxtest::writeFile("viel.lvx", std::string(limit + 1000, ' '));
    const std::string rest = lvxtest::tempPath("rest");
    // The braces give the checker and cat the same input descriptor, so cat starts reading where
    // the checker stopped.
    const std::string command = "{ " + std::string(QUORVEL_BINARY) + " - >" + lvxtest::tempPath("viel.out") +
                                "; cat >" + rest + "; } <" + path;
    // system returns a wait status whose low byte is zero when the shell was not killed by a
    // signal. The exit code itself is not checked.
    ASSERT_EQ(0, std::system(command.c_str()) & 0xFF);
    // The hint can say only "more than 4.194.304", because the checker never reads standard input
    // past limit + 1.
    EXPECT_EQ(clitest::readAll(lvxtest::tempPath("viel.out")),
              limitMessage + "\nHinweis: Die Datei hat mehr als 4.194.304 Bytes, erlaubt sind höchstens 4.194.304.\n")
        << "only what was read is known of standard input";
    // (limit + 1000) - (limit + 1) = 999 bytes left for cat.
    EXPECT_EQ(clitest::readAll(rest).size(), 1000u - 1) << "4 MiB + 1 bytes taken, no more";

    Call exact;
    exact.arguments = {"-"};
    exact.input = lvxtest::writeFile("genau.lvx", std::string(limit, ' '));
    // Exactly the limit is allowed: one byte fewer than the oversized case must not give
    // limitMessage.
    EXPECT_NE(firstLine(quorvel(exact).out), limitMessage) << "exactly 4 MiB is within the limit";
}

// -r: every *.lvx below the folder, sorted, links to folders not followed.
TEST(Cli, RecursiveFindsEveryTipFileInAStableOrderWithoutFollowingLinks)
{
    const fs::path root = fs::path(lvxtest::tempDir()) / "baum";
    fs::remove_all(root);
    // Layout: z.lvx at the top, a/2.lvx, a/10.lvx, b/tief/x.lvx, plus files with other endings and
    // three links.
    fs::create_directories(root / "b" / "tief");
    fs::create_directories(root / "a");
    const std::string good = clitest::readAll(example("lotto.lvx"));
    lvxtest::writeFile("baum/z.lvx", good);
    lvxtest::writeFile("baum/a/2.lvx", good);
    lvxtest::writeFile("baum/a/10.lvx", clitest::readAll(example("fehler-kodierung.lvx")));
    lvxtest::writeFile("baum/b/tief/x.lvx", good);
    lvxtest::writeFile("baum/b/notiz.txt", "keine Tippdatei");
    // The upper-case ending is not ".lvx", so this file is skipped; the ending must match exactly,
    // case included.
    lvxtest::writeFile("baum/b/GROSS.LVX", "die Endung zählt genau");
    // A link to a parent folder. Following it would loop, and the expected name lists show it is
    // not followed.
    fs::create_directory_symlink("..", root / "b" / "schleife");           // a loop
    // Linked to a folder yet ending in .lvx: it is neither followed nor checked as a file.
    fs::create_directory_symlink(root / "a", root / "b" / "zu-a.lvx");     // a folder named like a file
    fs::create_symlink(root / "z.lvx", root / "b" / "verweis.lvx");        // a link to a file counts

    Call call;
    call.folder = root.string();
    // Names are printed as reached from ".", so each one starts with "./". In gnu format correct
    // files print nothing, so only the encoding fault appears, with no line or column.
    call.arguments = {"-r", "--format=gnu", "."};
    const Outcome gnu = quorvel(call);
    EXPECT_EQ(gnu.out, "./a/10.lvx: error: " + encodingMessage + "\n./a/10.lvx: note: " +
                           encodingHint.substr(std::string("Hinweis: ").size()) + "\n");
    EXPECT_EQ(gnu.status, 1);

    // z.lvx is named a second time directly. It then appears twice, as ./z.lvx and as z.lvx, so
    // results are not deduplicated.
    call.arguments = {"--recursive", "--json", ".", "z.lvx"};
    std::string names;
    const Outcome json = quorvel(call);
    // Collects the value of every "file" key in the order it appears in the JSON output.
    for (std::size_t at = 0; (at = json.out.find("{\"file\": \"", at)) != std::string::npos;) {
        // 10 is the length of the pattern {"file": " that the search matched.
        at += 10;
        names += json.out.substr(at, json.out.find('"', at) - at) + " ";
    }
    // Sorted by bytes, so "10.lvx" comes before "2.lvx". The link verweis.lvx is listed, while
    // GROSS.LVX, notiz.txt, zu-a.lvx and the loop are not.
    EXPECT_EQ(names, "./a/10.lvx ./a/2.lvx ./b/tief/x.lvx ./b/verweis.lvx ./z.lvx z.lvx ");

    // b yields two files, tief/x.lvx and verweis.lvx. The count line is printed even for one
    // folder argument.
    call.arguments = {"-r", "-q", "b"};
    const Outcome quiet = quorvel(call);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "2 Dateien geprüft: 2 korrekt, 0 fehlerhaft.\n") << "a folder means several files";
    EXPECT_EQ(quiet.status, 0);
}

// A folder that cannot be read is told on standard error and makes the run's
// status 2; the rest is still checked. Root reads every folder, so as root
// the checker runs as the user nobody (setpriv).
TEST(Cli, RecursiveTellsAboutAFolderItCannotRead)
{
    std::string asUser;
    if (geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "root reads every folder, and setpriv is missing";
        // Runs the checker as user and group 65534 with no extra groups, so the permissions set
        // below apply to it.
        asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    // mkdtemp replaces the X's and creates the folder. It is under /tmp so that user 65534 can
    // reach it.
    char pattern[] = "/tmp/quorvel-verschlossen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    fs::create_directory(root / "zu");
    fs::copy_file(example("lotto.lvx"), root / "offen.lvx");
    // rwxr-xr-x, so a user who is not the owner can list the root folder and reach offen.lvx.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(root / "offen.lvx", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // No permissions at all, so reading this subfolder fails for anyone but root.
    fs::permissions(root / "zu", fs::perms::none);
    const std::string out = (root / "out").string();
    const std::string err = (root / "err").string();
    const std::string command = asUser + QUORVEL_BINARY + " -r " + clitest::quoted(root.string()) + " >" +
                                clitest::quoted(out) + " 2>" + clitest::quoted(err);
    // Both streams are sent to files so they can be read before the folder is removed.
    const int raw = std::system(command.c_str());
    const std::string said = clitest::readAll(out);
    const std::string told = clitest::readAll(err);
    // Permissions are restored first, so that remove_all can open zu. Cleanup runs before the
    // checks, so it happens even when they fail.
    fs::permissions(root / "zu", fs::perms::owner_all);
    fs::remove_all(root);
    // WEXITSTATUS takes the checker's exit code out of the wait status that system returns.
    EXPECT_EQ(WEXITSTATUS(raw), 2) << said << told;
    EXPECT_NE(told.find("/zu: Ordner konnte nicht gelesen werden."), std::string::npos) << told;
    // The readable file is still checked and reported even though the run ends with status 2.
    EXPECT_NE(said.find("offen.lvx: " + success), std::string::npos) << said;
}

TEST(Cli, ColourOnlyWhenAskedForOrOnATerminalThatShowsIt)
{
    const std::string faulty = example("fehler-zahl-zu-gross.lvx");
    // The red escape sequence. Every other test here runs with output that is not a terminal.
    const std::string red = "\x1b[31m";
    EXPECT_EQ(quorvel({faulty}).out.find(red), std::string::npos) << "auto, not a terminal";
    EXPECT_EQ(quorvel({"--color=auto", faulty}).out.find(red), std::string::npos);
    EXPECT_NE(quorvel({"--color=always", faulty}).out.find(red), std::string::npos);
    EXPECT_EQ(quorvel({"--color=never", faulty}).out.find('\x1b'), std::string::npos);
    Call noColor;
    noColor.arguments = {"--color=always", faulty};
    noColor.environment = "NO_COLOR=1";
    // NO_COLOR disables only the automatic choice; --color=always still colours.
    EXPECT_NE(quorvel(noColor).out.find(red), std::string::npos) << "an explicit choice wins over NO_COLOR";
}

// On a terminal (a pseudo-terminal made by script(1)) "auto" colours, unless
// TERM says the terminal is dumb or NO_COLOR is set; the excerpt's window
// follows the terminal's width.
TEST(Cli, OnATerminal)
{
    // Skips when script(1) cannot run a command in a pseudo-terminal.
    if (std::system("script -qec true /dev/null >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "script(1) is missing";
    const std::string faulty = example("fehler-zahl-zu-gross.lvx");
    const auto onTerminal = [&](const std::string& setting) {
        // stty sets the terminal to 40 columns. env clears an inherited COLUMNS and NO_COLOR so
        // that only the row's setting decides.
        const std::string inner = "stty cols 40; env -u COLUMNS -u NO_COLOR " + setting + " " + QUORVEL_BINARY +
                                  " " + clitest::quoted(faulty);
        // script runs the command inside a pseudo-terminal, throws its log away in /dev/null, and
        // the terminal's output is captured in tty.out.
        const std::string command = "script -qec " + clitest::quoted(inner) + " /dev/null >" +
                                    lvxtest::tempPath("tty.out") + " </dev/null";
        // The exit status is ignored; only the captured output is checked.
        std::system(command.c_str());
        return clitest::readAll(lvxtest::tempPath("tty.out"));
    };
    const struct {
        const char* setting;
        bool colour;
    } rows[] = {
        {"TERM=xterm", true},
        {"TERM=dumb", false},
        {"-u TERM", false},
        {"TERM=xterm NO_COLOR=1", false},
        {"TERM=xterm NO_COLOR=", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        const std::string out = onTerminal(row.setting);
        EXPECT_EQ(out.find("\x1b[31m") != std::string::npos, row.colour) << out;
        EXPECT_NE(out.find("14 | …"), std::string::npos) << "the line is cut to the 40 columns: " << out;
    }
}

// Control characters in the excerpt are shown as symbols, never sent raw.
TEST(Cli, ControlCharactersAreShownVisibly)
{
    // The bytes are placed inside lottoTipp. The shown form is what the excerpt must hold in their
    // place.
    const struct {
        const char* reason;
        std::string bytes;
        std::string shown;
    } rows[] = {
        {"an escape sequence", "01,02\x1b[2J,03", "01,02\xE2\x90\x9B[2J,03"},
        {"a C1 control", "01,02\xC2\x85,03\xC3\xA4", "01,02<U+0085>,03\xC3\xA4"},
        {"a right-to-left override", "01,02\xE2\x80\xAE,03\xC3\xA4", "01,02<U+202E>,03\xC3\xA4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const std::string path = lvxtest::writeFile(
            "control.lvx", "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n<schein>\n<lottoTipp>" +
                               row.bytes + "</lottoTipp>\n</schein>\n</qarn>\n");
        const Outcome run = quorvel({"--color=never", path});
        // No raw escape byte at all, since --color=never adds none and the input's own escape must
        // be replaced.
        EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
        EXPECT_NE(run.out.find(row.shown), std::string::npos) << run.out;
    }
}

}  // namespace

// A file with 25 faulty tickets: 20 errors by default, as clang's limit, and
// a line that counts the rest; 0 shows every one; JSON keeps as many.
TEST(Cli, TheListOfErrorsIsCappedAtTwentyByDefault)
{
    std::string tickets;
    // Each ticket has the one-digit number 4, so each ticket has exactly one error.
    for (int i = 0; i < 25; ++i)
        tickets += "<schein><lottoTipp>4,11,17,28,40,45</lottoTipp></schein>\n";
    const std::string file = lvxtest::writeFile(
        "fuenfundzwanzig.lvx", "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n" + tickets + "</qarn>\n");
    // Counts the occurrences of piece in text, restarting the search one character after each
    // match.
    const auto count = [](const std::string& text, const std::string& piece) {
        std::size_t n = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++n;
        return n;
    };

    const Outcome byDefault = quorvel({"--color=never", file});
    // Each shown error has one hint line, so 20 hints means 20 errors shown.
    EXPECT_EQ(count(byDefault.out, "Hinweis: "), 20u);
    // 25 found − 20 shown = 5 errors not shown.
    EXPECT_NE(byDefault.out.find("\n\n5 weitere Fehler nicht gezeigt; --max-errors=0 zeigt alle.\n"), std::string::npos);
    EXPECT_NE(byDefault.out.find(contentMessage(23, 20)), std::string::npos) << "the 20th error";
    EXPECT_EQ(byDefault.out.find(contentMessage(24, 20)), std::string::npos) << "no 21st";
    EXPECT_EQ(byDefault.status, 1);

    // --max-errors=0 removes the cap: all 25 hints appear and there is no "weitere Fehler" line.
    const Outcome all = quorvel({"--color=never", "--max-errors=0", file});
    EXPECT_EQ(count(all.out, "Hinweis: "), 25u);
    EXPECT_EQ(all.out.find("weitere Fehler"), std::string::npos);

    const Outcome json = quorvel({"--json", file});
    // 21 = the first error reported on its own plus the 20 errors in the capped list.
    EXPECT_EQ(count(json.out, "\"code\": \"one-digit-number\""), 21u) << "the first error, and 20 in the list";
    // With the cap, errorsFound still reports 25 but checkedToEnd is false; with --max-errors=0 it
    // is true.
    EXPECT_NE(json.out.find("\"errorsFound\": 25, \"checkedToEnd\": false}"), std::string::npos);
    EXPECT_NE(quorvel({"--json", "--max-errors=0", file}).out.find("\"errorsFound\": 25, \"checkedToEnd\": true}"),
              std::string::npos);
}
