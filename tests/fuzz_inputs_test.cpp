// The fuzz targets' properties, run by the normal tests: over every input the
// fuzzers ever found (fuzz/regressions), the hand-made seeds and the examples.
// And the property checks themselves: each refuses a result that is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "error_excerpt.h"
#include "excerpt.h"
#include "lvx_parser.h"
#include "lvx_properties.h"
#include "repair_properties.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using lvxfuzz::Outcome;
namespace text = lvxtest::text;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Lists the regular files of a folder under the source tree, sorted by path because directory
// order is unspecified and the traces should come in the same order on each run. The error_code
// overload turns a missing folder into an empty list instead of an exception.
std::vector<fs::path> filesIn(const std::string& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(std::string(QUORVEL_SOURCE_DIR) + "/" + folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzInputs, EveryKeptInputHoldsEveryProperty)
{
    // Files from all three folders are counted; since a missing folder yields nothing, the floor
    // at the end keeps a run over no inputs from passing.
    std::size_t count = 0;
    for (const char* folder : {"fuzz/regressions", "fuzz/seeds", "examples"}) {
        for (const fs::path& file : filesIn(folder)) {
            SCOPED_TRACE(file.string());
            const std::string raw = readAll(file);
            // Both property checks return an empty string when every property holds, and otherwise
            // a text that the failure then prints.
            EXPECT_EQ("", lvxfuzz::allProblems(raw, lvxtest::tempPath("fuzz-input.lvx")));
            EXPECT_EQ("", lvxfuzz::repairProblems(raw));
            ++count;
        }
    }
    EXPECT_GE(count, 8u) << "the examples at least";
}

TEST(FuzzInputs, FileAndMemoryAgreeOnTheExamples)
{
    for (const fs::path& file : filesIn("examples")) {
        SCOPED_TRACE(file.string());
        // Every example must give the same Outcome when read from disk as when checked from its
        // bytes in memory.
        EXPECT_EQ(lvxfuzz::checkFile(file.string()), lvxfuzz::checkMemory(readAll(file)));
    }
}

// ---------------------------------------------------------------------------
// The properties can fail: each wrong result below is refused.

std::string at(const std::string& message, std::uint32_t line, std::uint32_t column)
{
    // The sentence carries the place before the message text, so a row can put one place in the
    // words and another in the outcome's line and column fields.
    return "Die Datei enthält in der Zeile " + std::to_string(line) + ", Spalte " +
           std::to_string(column) + " " + message;
}

TEST(FuzzProperties, RefuseWrongResults)
{
    const std::string lotto = lvxtest::lottoTip("01,02,03,04,05,46");  // a content error
    const Outcome right = lvxfuzz::checkMemory(lotto);
    // The right outcome passes first, so each refusal below comes from the one part of it that the
    // row makes wrong.
    ASSERT_EQ("", lvxfuzz::outcomeProblems(lotto, right));

    const struct {
        const char* reason;
        std::string input;
        Outcome wrong;
    } rows[] = {
        {"a text that is not in the table", lotto, {"Fehler.", 0, 0}},
        {"a place in the sentence that is not the place reported", lotto,
         {at(text::content, right.line, right.column - 1), right.line, right.column}},
        {"line without column", lotto, {right.message, right.line, 0}},
        {"a content error past the end of the input", "<qarn>", {at(text::content, 1, 8), 1, 8}},
        {"a content error on a line the input does not have", "<qarn>", {at(text::content, 2, 1), 2, 1}},
        {"an element error where no '<' stands", "<qarn> x", {at(text::element, 1, 8), 1, 8}},
        {"a not-well-formed error at a '<'", "<qarn>", {at(text::notWellFormed, 1, 1), 1, 1}},
        {"a not-well-formed error at white space", " x", {at(text::notWellFormed, 1, 1), 1, 1}},
        {"an unclosed-tag error past the end", "<qarn", {at(text::unclosed, 1, 7), 1, 7}},
        {"an unclosed-tag error past the end of a line", "<a\n<b", {at(text::unclosed, 1, 4), 1, 4}},
        {"the limit message for a small file", lotto, {text::limit, 0, 0}},
        {"the encoding message for clean ASCII", lotto, {text::encoding, 0, 0}},
        {"the open message from memory", lotto, {text::open, 0, 0}},
        {"success for a file without tickets", "<qarn></qarn>", {"", 0, 0}},
    };
    // Any non-empty text counts as a refusal; which property refuses is not pinned.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        EXPECT_NE("", lvxfuzz::outcomeProblems(row.input, row.wrong));
    }
}

ErrorExcerpt excerptOf(const std::string& file, std::uint32_t line, std::uint32_t column)
{
    return ErrorExcerpt(cutExcerpt(file, placeOfLineAndColumn(file, line, column)));
}

TEST(FuzzProperties, RefuseWrongExcerpts)
{
    const std::string file = "\xEF\xBB\xBF<a>\r\n<b>\n<c>x</c>\n<d>\n<e>\n<f>\n<g>\n<h>\n";
    const ErrorExcerpt right = excerptOf(file, 3, 4);
    ASSERT_EQ("", lvxfuzz::excerptProblems(file, 3, 4, right));
    ASSERT_EQ("x", right.errorText);

    const struct {
        const char* reason;
        // Each row is a captureless lambda, which converts to this function pointer and breaks one
        // part of a copy of the right excerpt.
        void (*tamper)(ErrorExcerpt&);
    } rows[] = {
        {"the mark not blanked",
         [](ErrorExcerpt& e) { e.textBefore.replace(0, 3, "\xEF\xBB\xBF"); }},
        {"a CR missing before an LF", [](ErrorExcerpt& e) { e.textBefore.erase(e.textBefore.find("\r\n<c>"), 1); }},
        {"a CR added after a CR", [](ErrorExcerpt& e) { e.textBefore.insert(e.textBefore.find('\r'), "\r"); }},
        {"a byte changed", [](ErrorExcerpt& e) { e.textAfter[2] = 'C'; }},
        {"a byte left out between two pieces", [](ErrorExcerpt& e) { e.textAfter.erase(0, 1); }},
        {"startLine off by one", [](ErrorExcerpt& e) { ++e.startLine; }},
        {"endLine not after startLine", [](ErrorExcerpt& e) { e.endLine = e.startLine; }},
        {"a fourth line after the error line",
         [](ErrorExcerpt& e) { e.textAfter += "\n<g>\r"; }},
        {"the end-of-file marker inside the file", [](ErrorExcerpt& e) {
             e.errorText = std::string(1, ErrorExcerpt::endOfFileMarker);
             e.textAfter.clear();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        // A fresh copy per row, so each row breaks exactly one rule of the right excerpt.
        ErrorExcerpt wrong = right;
        row.tamper(wrong);
        EXPECT_NE("", lvxfuzz::excerptProblems(file, 3, 4, wrong));
    }
}

// An excerpt that runs to the end of the file for a column past the end of
// its line hides the reported line: a breach.
TEST(FuzzProperties, RefuseAnExcerptThatLeavesTheReportedLine)
{
    const std::string file = "<a>\n<b>\n<c>\n<d>\n<e>\n";
    ErrorExcerpt toTheEnd;
    toTheEnd.textBefore = "<b>\r\n<c>\r\n<d>\r\n<e>\r\n";
    toTheEnd.errorText = std::string(1, ErrorExcerpt::endOfFileMarker);
    toTheEnd.startLine = 2;
    toTheEnd.endLine = 6;
    EXPECT_NE("", lvxfuzz::excerptProblems(file, 1, 9, toTheEnd));
}

// The excerpt's own rules are no breach: each excerpt below is right.
TEST(FuzzProperties, AcceptTheExcerptsOwnRules)
{
    // Each row gives the place and the lines the excerpt must cover; the excerpt is cut for real
    // and must both pass the properties and span these lines.
    const struct {
        const char* reason;
        std::string file;
        std::uint32_t line, column;
        std::uint32_t startLine, endLine;
    } rows[] = {
        {"a lone CR as the last byte ends a line that is not counted: endLine stays on line 1",
         "<qarn><versionsNr>3</versionsNr><wsArt>1\r", 1, 40, 1, 1},
        {"a piece cut after its third line", "<a\nb\nc\nd\ne\n", 1, 1, 1, 5},
        {"the blanked byte-order mark", "\xEF\xBB\xBF<qarn>x", 1, 10, 1, 2},
        {"a place past the end of its line: the piece begins at that line's end", "<a>\r\n<b>\n", 1, 9, 1, 3},
        {"a line that the file does not have: the marker after the last line", "<a>\r\n<b>\n", 5, 1, 1, 4},
        {"CR CR LF: the file's own CR before the LF, none added", "<a>\r\r\n<b>\r\r\nx", 3, 1, 1, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const ErrorExcerpt excerpt = excerptOf(row.file, row.line, row.column);
        EXPECT_EQ("", lvxfuzz::excerptProblems(row.file, row.line, row.column, excerpt));
        EXPECT_EQ(row.startLine, excerpt.startLine);
        EXPECT_EQ(row.endLine, excerpt.endLine);
    }
}

// The repair properties refuse repairs that change what is played, reach
// outside a tip, or leave the copy worse.
TEST(FuzzInputs, TheRepairPropertiesRefuseWrongRepairs)
{
    // A tip whose first number lacks its leading zero and whose last number has a blank inside;
    // only the first is repaired below.
    const std::string file = lvxtest::lottoTip("4,11,17,28,40,4 5");
    // 11 is the length of <lottoTipp>, so content is the offset of the tip's first byte and end
    // that of the closing tag.
    const std::size_t content = file.find("<lottoTipp>") + 11;
    const std::size_t end = file.find("</lottoTipp>");
    // The leading-zero fault covers the one byte 4 at the start of the content.
    const RepairedFault zero{RepairKind::leadingZero, content, content + 1};
    // Every repair built here replaces the whole content between the tags, so only its text and
    // its list of faults differ from row to row.
    const auto repair = [&](std::string replacement, std::vector<RepairedFault> faults) {
        return Repair{content, end, std::move(replacement), std::move(faults)};
    };
    // The right repair writes 04 and leaves 4 5 as it stands; its fault list names the leading
    // zero only.
    ASSERT_EQ("", lvxfuzz::problemsOfRepairs(file, {repair("04,11,17,28,40,4 5", {zero})})) << "the right repair";
    const struct {
        const char* reason;
        std::vector<Repair> repairs;
    } rows[] = {
        {"two digits joined", {repair("04,11,17,28,40,45", {zero})}},
        {"a number changed", {repair("05,11,17,28,40,4 5", {zero})}},
        {"numbers reordered without sorting", {repair("11,04,17,28,40,4 5", {zero})}},
        {"a repair that puts nothing right", {repair("04,11,17,28,40,4 5", {})}},
        {"a repair of a tag", {Repair{content - 11, content, "<lottoTipp >", {zero}}}},
        {"a fault outside its repair", {repair("04,11,17,28,40,4 5", {{RepairKind::blanks, 0, 1}})}},
    };
    for (const auto& row : rows)
        EXPECT_NE("", lvxfuzz::problemsOfRepairs(file, row.repairs)) << row.reason;

    const std::string twoTickets = lvxtest::lottoDoc("<lottoTipp>4,11,17,28,40,45</lottoTipp></schein><schein>"
                                                     "<lottoTipp>01,02,03,04,05,06</lottoTipp>");
    // The second tip's content starts 11 bytes after its tag, and 17 is the length of
    // 01,02,03,04,05,06: six two-digit numbers and five commas.
    const std::size_t second = twoTickets.rfind("<lottoTipp>") + 11;
    // The repair puts a blank before an otherwise unchanged tip and claims a blanks fault at its
    // first byte.
    const Repair blankAdded{second, second + 17, " 01,02,03,04,05,06", {{RepairKind::blanks, second, second + 1}}};
    EXPECT_NE("", lvxfuzz::problemsOfRepairs(twoTickets, {blankAdded})) << "a copy with more errors";
}

}  // namespace
