/*
 * Holds the helpers the test files share: the expected message texts and builders of expected
 * results, and a '^' marker that yields document bytes plus the line and column it marks. It also
 * provides a temporary directory for written files and runners that check one document both from a
 * file and from memory, requiring the same result. checkRows ties these together: for each Row it
 * strips the marker, derives the expected result with expected() and compares it with check(). A
 * global test environment reads QUORVEL_FAST_PATHS before any test runs. Builders assemble sample
 * documents around tip contents, and asNobody runs a task in a child process under user and group
 * id 65534 and returns its report.
 */
#include "test_files.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "fast_paths.h"
#include "lvx_parser.h"

namespace {

// QUORVEL_FAST_PATHS=off runs every test with the step-by-step reading alone;
// tests/run-all runs the tests both ways.
class FastPathSwitch : public ::testing::Environment {
public:
    // Runs once before any test. Only the exact value off turns the fast paths off; any other
    // value, or none, leaves them as they are.
    void SetUp() override
    {
        const char* setting = std::getenv("QUORVEL_FAST_PATHS");
        if (setting != nullptr && std::string(setting) == "off")
            fastPaths::enable(false);
    }
};

::testing::Environment* const fastPathSwitch = ::testing::AddGlobalTestEnvironment(new FastPathSwitch);

}  // namespace

// Compares message, line and column only; code and hint, which PrintTo shows, play no part in
// equality.
bool operator==(const lvxParser::Error& a, const lvxParser::Error& b)
{
    return a.message == b.message && a.line == b.line && a.column == b.column;
}

// gtest calls this to print an Error in a failed expectation; code and hint appear only when code
// is not empty.
void PrintTo(const lvxParser::Error& result, std::ostream* out)
{
    *out << "{\"" << result.message << "\", line " << result.line << ", column " << result.column;
    if (!result.code.empty())
        *out << ", " << result.code << ": \"" << result.hint << "\"";
    *out << "}";
}

namespace lvxtest {

namespace text {
// The expected messages, compared byte for byte with what the parser reports.
const std::string noFile = "Keine Datei angegeben.";
const std::string fileName = "Ungültiger Dateiname. Die Datei muss mit '.lvx' enden.";
const std::string open = "Konnte Datei nicht öffnen.";
const std::string limit =
    "Die Datei entspricht nicht der aktuellen XML-Schnittstellenbeschreibung. "
    "Sie enthält mehr als 1000 Scheine oder ist größer als 4MB.";
const std::string encoding =
    "Die Datei entspricht nicht dem Datenformat der aktuellen "
    "XML-Schnittstellenbeschreibung (UTF-8 oder ASCII).";
// The texts from content to notWellFormed complete the position sentence that at() builds; the
// earlier ones stand alone through bare().
const std::string content =
    "Inhalte, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen.";
const std::string element =
    "Elemente, die nicht der aktuellen XML-Schnittstellenbeschreibung entsprechen. "
    "Entweder wurde ein XML-Tag vergessen, oder falsch geschrieben.";
const std::string unclosed =
    "einen Inhalt, der nicht XML-konform ist. Ein XML-Tag wurde nicht geschlossen.";
const std::string notWellFormed = "einen Inhalt, der nicht XML-konform ist.";
}  // namespace text

// A default Result stands for a run with no error.
Result correct() { return Result{}; }

Result bare(const std::string& message) { return Result(message); }

Result at(const std::string& text, std::uint32_t line, std::uint32_t column)
{
    // Builds the same sentence as positionError: at(notWellFormed, 3, 9) reads "Die Datei enthält
    // in der Zeile 3, Spalte 9 einen Inhalt, der nicht XML-konform ist."
    return Result("Die Datei enthält in der Zeile " + std::to_string(line) + ", Spalte " +
                      std::to_string(column) + " " + text,
                  line, column);
}

Marked mark(const std::string& withMarker)
{
    const std::size_t where = withMarker.find('^');
    // Exactly one marker is required; since checkRows treats any '^' as a marker, an input cannot
    // hold a literal '^'.
    if (where == std::string::npos || withMarker.find('^', where + 1) != std::string::npos)
        throw std::logic_error("a marked document needs exactly one '^'");
    Marked marked;
    marked.bytes = withMarker.substr(0, where) + withMarker.substr(where + 1);
    marked.line = 1;
    marked.column = 1;
    for (std::size_t i = 0; i < where; ++i) {
        const char c = withMarker[i];
        if (c == '\r' && i + 1 < withMarker.size() && withMarker[i + 1] == '\n')
            continue;  // CR LF is one line end
        if (c == '\n') {
            ++marked.line;
            marked.column = 1;
        } else {
            ++marked.column;
        }
    }
    return marked;
}

namespace {

// One directory per test program, created with mkdtemp under the system temporary path and removed
// with all its contents when the program ends; errors during removal are ignored.
struct TempDirectory {
    std::string path;
    TempDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lvxtest-XXXXXX").string();
        // mkdtemp replaces the six X in the buffer itself, which is why pattern is passed as
        // writable data and read back afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory");
        path = pattern;
    }
    ~TempDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::string tempDir()
{
    // Created on first use, so every file of one run lands in the same directory.
    static TempDirectory directory;
    return directory.path;
}

std::string tempPath(const std::string& name) { return tempDir() + "/" + name; }

std::string writeFile(const std::string& name, const std::string& bytes)
{
    const std::string path = tempPath(name);
    // Binary mode keeps CR LF and every other byte as given, and trunc replaces a file left by an
    // earlier call with the same name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failure while flushing the bytes is caught too.
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return path;
}

Result checkName(const std::string& fileName)
{
    // A fresh parser per call, so nothing carries over from an earlier check.
    lvxParser parser;
    parser.fileName = fileName;
    parser.parse();
    return parser.result();
}

Result checkFile(const std::string& bytes)
{
    // Each call gets a new name, case1.lvx, case2.lvx and so on, and the file is removed after the
    // check.
    static int counter = 0;
    const std::string path = writeFile("case" + std::to_string(++counter) + ".lvx", bytes);
    const Result result = checkName(path);
    std::filesystem::remove(path);
    return result;
}

Result checkMemory(const std::string& bytes)
{
    lvxParser parser;
    parser.fileName = "memory.lvx";
    parser.parseMemory(bytes.data(), bytes.size());
    return parser.result();
}

Result check(const std::string& bytes)
{
    const Result fromFile = checkFile(bytes);
    const Result fromMemory = checkMemory(bytes);
    // Both ways of reading must give the same record; the file result is the one returned.
    EXPECT_EQ(fromFile, fromMemory) << "parse() and parseMemory() disagree";
    return fromFile;
}

Result expected(const Row& row)
{
    // An empty message means a correct document, an input without '^' expects a message with no
    // place, and otherwise the marker gives line and column.
    if (row.message.empty())
        return correct();
    if (row.input.find('^') == std::string::npos)
        return bare(row.message);
    const Marked marked = mark(row.input);
    return at(row.message, marked.line, marked.column);
}

void checkRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        // The marker is removed before checking, so the parser never sees the '^'.
        const std::string bytes =
            row.input.find('^') == std::string::npos ? row.input : mark(row.input).bytes;
        EXPECT_EQ(expected(row), check(bytes));
    }
}

const std::string goodLotto = "03,11,17,28,40,45";
const std::string goodToto = "1,2,X,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-";
const std::string goodTorwette = "10,2+,00,12,+0";
const std::string goodNumbers = "05,17,23,38,50";
const std::string goodStars = "02,11";

const std::string smallestLotto =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<qarn>\n"
    "<versionsNr>3.0</versionsNr>\n"
    "<wsArt>17</wsArt>\n"
    "<schein>\n"
    "<lottoTipp>03,11,17,28,40,45</lottoTipp>\n"
    "</schein>\n"
    "</qarn>\n";

// Opens the qarn root with version and wsArt and no XML declaration; the callers add the rest and
// close the root.
std::string header(const std::string& version, const std::string& wsArt)
{
    return "<qarn><versionsNr>" + version + "</versionsNr><wsArt>" + wsArt + "</wsArt>";
}

// Lotto documents use version 3 and wsArt 17, toto and Torwette documents 3 and 28, and star tips
// 4 and 34.
std::string lottoDoc(const std::string& scheinInside)
{
    return header("3", "17") + "<schein>" + scheinInside + "</schein></qarn>\n";
}

std::string totoDoc(const std::string& scheinInside)
{
    return header("3", "28") + "<schein>" + scheinInside + "</schein></qarn>\n";
}

std::string starDoc(const std::string& scheinInside)
{
    return header("4", "34") + "<schein>" + scheinInside + "</schein></qarn>\n";
}

std::string lottoTip(const std::string& numbers)
{
    return lottoDoc("<lottoTipp>" + numbers + "</lottoTipp>");
}

std::string totoTip(const std::string& symbols)
{
    return totoDoc("<totoTipp>" + symbols + "</totoTipp>");
}

std::string torwette(const std::string& symbols)
{
    // A Torwette tip is always preceded by the goodToto tip in the same schein.
    return totoDoc("<totoTipp>" + goodToto + "</totoTipp><torwetteTipp>" + symbols +
                   "</torwetteTipp>");
}

std::string starTip(const std::string& numbers, const std::string& stars)
{
    return starDoc("<tipp><emTippZahl>" + numbers + "</emTippZahl><emTippStern>" + stars +
                   "</emTippStern></tipp>");
}

std::string repeat(const std::string& piece, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += piece;
    return all;
}

// Forks a child that gives up its groups and ids, runs the task and writes the returned report
// into a pipe. The parent collects the report and waits for the child.
std::optional<std::string> asNobody(const std::function<std::string()>& task)
{
    int results[2];
    if (pipe(results) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no child process");
    if (child == 0) {
        close(results[0]);
        // The groups and group id go before the user id, since after setuid the process may no
        // longer change them. If any step fails, the child exits with 3, which the parent returns
        // as nullopt.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const std::string report = task();
        // _exit skips the static destructors the child inherited, so the child's copy of the
        // temporary directory object never removes the shared directory; exit code 4 reports an
        // incomplete write.
        _exit(write(results[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0 : 4);
    }
    // The parent closes its write end, so read() returns 0 once the child has ended and no write
    // end is left open.
    close(results[1]);
    std::string report;
    char block[4096];
    for (ssize_t n; (n = read(results[0], block, sizeof block)) > 0;)
        report.append(block, static_cast<std::size_t>(n));
    close(results[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        throw std::runtime_error("the child process did not end");
    // Exit code 3 means the switch of ids failed, not the task.
    if (WEXITSTATUS(status) == 3)
        return std::nullopt;
    if (WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child process could not report");
    return report;
}

std::string crlf(const std::string& lfText)
{
    std::string out;
    // Puts a CR before every LF, so a, LF, b becomes a, CR LF, b; input that already holds CR LF
    // would gain a second CR.
    for (const char c : lfText) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

}  // namespace lvxtest
