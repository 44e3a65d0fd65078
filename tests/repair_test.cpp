// The safe repairs, one table per kind: what each puts right, and, as
// important, what it leaves alone because it cannot be sure. Every row runs
// with the fast paths on and off, and every repair is held to what it
// claims: it replaces the whole content of one tip, and each fault's range
// holds what its kind says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fast_paths.h"
#include "repair_texts.h"
#include "repairs.h"
#include "test_files.h"

using namespace lvxtest;

namespace {

// One row of a table: the reason shown in the trace, the document, the corrected copy expected and
// the codes of the faults put right. Because an empty corrected text means "unchanged", no row can
// expect an empty copy.
struct Row {
    const char* reason;
    std::string input;
    std::string corrected;            // empty: nothing is repaired
    std::vector<std::string> codes;   // the faults put right, in file order
};

// The code texts that repairCode gives for each kind, checked as fixed strings in CodesAreStable.
const std::string lz = "repair-leading-zero";
const std::string sorted = "repair-sorted";
const std::string blanks = "repair-blanks";

// Flattens the faults of all repairs, one repair after another, so one repair for one tip can give
// several codes. For example, "4, 3,05,06,07,08" gives lz, blanks, lz, sorted.
std::vector<std::string> codesOf(const std::vector<Repair>& repairs)
{
    std::vector<std::string> codes;
    for (const Repair& repair : repairs)
        for (const RepairedFault& fault : repair.faults)
            codes.push_back(repairCode(fault.kind));
    return codes;
}

// True only for text that is not empty and holds nothing but bytes of the set, so an empty fault
// range fails each check it is used in.
bool allBytesIn(const std::string& text, const char* set)
{
    return !text.empty() && text.find_first_not_of(set) == std::string::npos;
}

// What each repair claims about the original bytes.
void expectHonestRanges(const std::string& input, const std::vector<Repair>& repairs)
{
    // Each repair must begin at or after the end of the one before, so the repairs stand in order
    // and never overlap. Each must also start just after a '>' and end just before a "</", and
    // hold all of its faults.
    std::size_t previousEnd = 0;
    for (const Repair& repair : repairs) {
        EXPECT_LE(previousEnd, repair.begin) << "repairs in file order, apart";
        previousEnd = repair.end;
        EXPECT_EQ('>', input.at(repair.begin - 1)) << "a tip's content begins after its tag";
        EXPECT_EQ("</", input.substr(repair.end, 2)) << "and ends at its closing tag";
        for (const RepairedFault& fault : repair.faults) {
            EXPECT_LE(repair.begin, fault.begin);
            EXPECT_LE(fault.end, repair.end);
            const std::string piece = input.substr(fault.begin, fault.end - fault.begin);
            switch (fault.kind) {
            case RepairKind::leadingZero:
                // The range is the single digit from 1 to 9 that the zero goes before; the zero
                // itself is not in the input.
                EXPECT_TRUE(piece.size() == 1 && allBytesIn(piece, "123456789")) << piece;
                break;
            case RepairKind::blanks:
                EXPECT_TRUE(allBytesIn(piece, " \t\r\n")) << piece;
                break;
            case RepairKind::sorted:
                // The range of a sort must begin and end on a digit, so blanks at the ends of the
                // list are not part of it.
                EXPECT_TRUE(allBytesIn(piece.substr(0, 1) + piece.substr(piece.size() - 1), "0123456789")) << piece;
                break;
            }
        }
    }
}

// Runs every row twice, with the fast paths on and then off, and afterwards restores the setting
// it found, so later tests run as before. Each run must give the expected copy and codes, and
// ranges that hold what their kinds claim.
void checkRows(const std::vector<Row>& rows)
{
    const bool fastBefore = fastPaths::enabled();
    for (const bool fast : {true, false}) {
        fastPaths::enable(fast);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.reason) + (fast ? "" : " (fast paths off)"));
            const std::vector<Repair> repairs = findRepairs(row.input);
            // An empty corrected text means applyRepairs must return the input byte for byte.
            const std::string expected = row.corrected.empty() ? row.input : row.corrected;
            EXPECT_EQ(expected, applyRepairs(row.input, repairs));
            EXPECT_EQ(row.codes, codesOf(repairs));
            expectHonestRanges(row.input, repairs);
        }
    }
    fastPaths::enable(fastBefore);
}

// A zero goes only before a lone digit from 1 to 9 that is followed by a comma or by the list's
// closing tag. A neighbour out of range or a missing number does not stop it. A semicolon, a
// letter, a comment, the end of the file, an entity, three digits or a lone 0 leave the list as it
// is.
TEST(Repair, LeadingZero)
{
    checkRows({
        {"a digit before a comma", lottoTip("4,11,17,28,40,45"), lottoTip("04,11,17,28,40,45"), {lz}},
        {"a digit at the end of the list, before its closing tag", lottoTip("01,02,03,04,05,9"),
         lottoTip("01,02,03,04,05,09"), {lz}},
        {"several in one list", lottoTip("1,2,3,14,15,16"), lottoTip("01,02,03,14,15,16"), {lz, lz, lz}},
        {"the number list and the star list of number-and-star", starTip("5,17,23,38,50", "2,11"),
         starTip("05,17,23,38,50", "02,11"), {lz, lz}},
        {"beside a number out of range, which stays", lottoTip("4,11,17,28,40,46"),
         lottoTip("04,11,17,28,40,46"), {lz}},
        {"in a list with a number missing, which stays missing", lottoTip("4,11,17,28,40"),
         lottoTip("04,11,17,28,40"), {lz}},
        {"between two commas where a number is missing", lottoTip("01,,4,28,40,45"), lottoTip("01,,04,28,40,45"), {lz}},
        {"a digit before a semicolon may be part of something else", lottoTip("4;11,17,28,40,45"), "", {}},
        {"a digit before a letter", lottoTip("4a,11,17,28,40,45"), "", {}},
        {"0 alone is no number: 00 would be out of range", lottoTip("0,11,17,28,40,45"), "", {}},
        {"three digits", lottoTip("004,11,17,28,40,45"), "", {}},
        {"a digit followed by a comment: the number might go on after it",
         lottoDoc("<lottoTipp>01,02,03,04,05,4<!-- x --></lottoTipp>"), "", {}},
        {"a digit at the end of the file", header("3", "17") + "<schein><lottoTipp>01,02,03,04,05,4", "", {}},
        {"an entity is not read as a digit", lottoTip("&#52;,11,17,28,40,45"), "", {}},
    });
}

// A list is put in order only when, after the zero and blank repairs, it holds the right count of
// distinct numbers in range with no blank inside a number. In the last row the duplicate 11 blocks
// the sort, but the zero for 3 is still added. A sort is listed after the zero and blank faults of
// its tip.
TEST(Repair, Sorted)
{
    checkRows({
        {"two numbers swapped", lottoTip("11,03,17,28,40,45"), lottoTip("03,11,17,28,40,45"), {sorted}},
        {"in reverse", lottoTip("45,40,28,17,11,03"), lottoTip("03,11,17,28,40,45"), {sorted}},
        {"after zeros and blanks: 4, 3,05", lottoTip("4, 3,05,06,07,08"), lottoTip("03,04,05,06,07,08"),
         {lz, blanks, lz, sorted}},
        {"each list of number-and-star on its own", starTip("50,17,23,38,05", "11,02"),
         starTip("05,17,23,38,50", "02,11"), {sorted, sorted}},
        {"a number twice: which one was meant is unknown", lottoTip("11,03,11,28,40,45"), "", {}},
        {"a number out of range", lottoTip("11,03,17,28,40,46"), "", {}},
        {"a star out of range", starTip("05,17,23,38,50", "13,02"), "", {}},
        {"00", lottoTip("11,00,17,28,40,45"), "", {}},
        {"a number missing", lottoTip("11,03,17,28,40"), "", {}},
        {"a number too many", lottoTip("11,03,17,28,40,45,44"), "", {}},
        {"a blank between two digits leaves the list unsure", lottoTip("11,03,17,28,4 0,45"), "", {}},
        {"a zero added, but a number twice: not sorted", lottoTip("11,3,11,28,40,45"), lottoTip("11,03,11,28,40,45"),
         {lz}},
    });
}

// Blanks are removed only beside a comma or at the ends of a list, where nothing could be joined.
// Between two digits or symbols, between two commas, beside a semicolon, or in a list of nothing
// but blanks, they stay. A wrong toto symbol lets blanks elsewhere go but keeps the blank beside
// it.
TEST(Repair, Blanks)
{
    checkRows({
        {"a blank after a comma", lottoTip("01, 02,03,04,05,06"), lottoTip("01,02,03,04,05,06"), {blanks}},
        {"a tab before a comma", lottoTip("01\t,02,03,04,05,06"), lottoTip("01,02,03,04,05,06"), {blanks}},
        {"line breaks and indentation around the list", lottoTip("\n    01,02,03,04,05,06\n  "),
         lottoTip("01,02,03,04,05,06"), {blanks, blanks}},
        {"CR LF after a comma", lottoTip("01,02,03,\r\n04,05,06"), lottoTip("01,02,03,04,05,06"), {blanks}},
        {"a lone CR before a comma", lottoTip("01,02\r,03,04,05,06"), lottoTip("01,02,03,04,05,06"), {blanks}},
        {"a run of several kinds is one place", lottoTip("01, \t\n 02,03,04,05,06"), lottoTip("01,02,03,04,05,06"),
         {blanks}},
        {"between two digits: 45, or 4 and 5", lottoTip("01,02,03,04,05,4 6"), "", {}},
        {"between two commas, where a number is missing", lottoTip("01, ,03,04,05,06"), "", {}},
        {"a list of blanks only", lottoTip("   "), "", {}},
        {"a non-breaking space is no blank of XML", lottoTip("01,\xC2\xA0" "02,03,04,05,06"), "", {}},
        {"beside a semicolon", lottoTip("01 ;02,03,04,05,06"), "", {}},
        {"toto: between symbols and commas", totoTip("1, 2,X ,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-"), totoTip(goodToto),
         {blanks, blanks}},
        {"toto: a line break at each end", totoTip("\n" + goodToto + "\n"), totoTip(goodToto), {blanks, blanks}},
        {"toto: between two symbols, a comma may be missing", totoTip("1 2,X,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-"), "", {}},
        {"toto: a wrong symbol stays", totoTip("1, 2,3,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-"),
         totoTip("1,2,3,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-"), {blanks}},
        {"toto: beside a wrong symbol the blank stays too", totoTip("1, 3,X,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-"), "", {}},
        {"torwette: a line break after a comma", torwette("10,\n2+,00,12,+0"), torwette(goodTorwette), {blanks}},
        {"torwette: inside a pair", torwette("1 0,2+,00,12,+0"), "", {}},
    });
}

// A ticket whose one tip lacks a leading zero, and the same ticket repaired.
const std::string ticket4 = "<schein><lottoTipp>4,11,17,28,40,45</lottoTipp></schein>";
const std::string ticket4Fixed = "<schein><lottoTipp>04,11,17,28,40,45</lottoTipp></schein>";

// Only tips the check reaches are repaired. Every faulty ticket is reached, and so is a tip after
// an unrepairable one. A misspelt tag skips the rest of its ticket, and header errors that end the
// check stop all repairs. A byte that is not UTF-8, or a NUL byte, refuses the whole file.
TEST(Repair, OnlyWhatTheCheckReaches)
{
    const std::string head = header("3", "17");
    // The NUL row gives its length, 15 bytes before the NUL plus the NUL and "5" for 17, since a
    // string built from the literal alone would end at the NUL. The "<lottoTipp>4" after 0x1A
    // stays unrepaired.
    checkRows({
        {"a correct file", smallestLotto, "", {}},
        {"every faulty ticket, and every faulty tip of one ticket",
         head + ticket4 + "<schein><lottoTipp>1,12,13,14,15,16</lottoTipp><lottoTipp>01,02,03,04,05,06</lottoTipp>"
                "<lottoTipp>02,01,03,04,05,06</lottoTipp></schein>" + ticket4 + "</qarn>\n",
         head + ticket4Fixed + "<schein><lottoTipp>01,12,13,14,15,16</lottoTipp><lottoTipp>01,02,03,04,05,06</lottoTipp>"
                "<lottoTipp>01,02,03,04,05,06</lottoTipp></schein>" + ticket4Fixed + "</qarn>\n",
         {lz, lz, sorted, lz}},
        {"a tip after one with an unrepairable fault in the same ticket",
         lottoDoc("<lottoTipp>01,02,03,04,05,46</lottoTipp><lottoTipp>4,11,17,28,40,45</lottoTipp>"),
         lottoDoc("<lottoTipp>01,02,03,04,05,46</lottoTipp><lottoTipp>04,11,17,28,40,45</lottoTipp>"), {lz}},
        {"the rest of a ticket after a misspelt tag is passed over; the next ticket is reached",
         head + "<schein><lottoTip>01,02,03,04,05,06</lottoTip><lottoTipp>4,11,17,28,40,45</lottoTipp></schein>" +
             ticket4 + "</qarn>\n",
         head + "<schein><lottoTip>01,02,03,04,05,06</lottoTip><lottoTipp>4,11,17,28,40,45</lottoTipp></schein>" +
             ticket4Fixed + "</qarn>\n",
         {lz}},
        {"a misspelt closing tag: the end of the content is not certain",
         lottoDoc("<lottoTipp>4,11,17,28,40,45</lottotipp>"), "", {}},
        {"after a wrong version the check ends", header("9", "17") + ticket4 + "</qarn>\n", "", {}},
        {"after a tag out of order in the header the check ends",
         "<qarn><wsArt>17</wsArt><versionsNr>3</versionsNr>" + ticket4 + "</qarn>\n", "", {}},
        {"a wrong kundenNr is passed, the tickets are reached, the value stays",
         "<qarn><versionsNr>3</versionsNr><kundenNr> 12</kundenNr><wsArt>17</wsArt>" + ticket4 + "</qarn>\n",
         "<qarn><versionsNr>3</versionsNr><kundenNr> 12</kundenNr><wsArt>17</wsArt>" + ticket4Fixed + "</qarn>\n",
         {lz}},
        {"a byte that is not UTF-8 refuses the whole file", head + ticket4 + "<!-- \xFC -->" + "</qarn>\n", "", {}},
        {"a NUL byte in the content", lottoTip(std::string("4,11,17,28,40,4\0" "5", 17)), "", {}},
        {"a byte-order mark, CR LF and what follows a 0x1A stay",
         "\xEF\xBB\xBF" + crlf(head + "\n" + ticket4 + "\n</qarn>\n") + "\x1A<lottoTipp>4</lottoTipp>",
         "\xEF\xBB\xBF" + crlf(head + "\n" + ticket4Fixed + "\n</qarn>\n") + "\x1A<lottoTipp>4</lottoTipp>", {lz}},
        {"a comment that holds a tip is no tip", lottoDoc("<!-- <lottoTipp>4</lottoTipp> -->" + std::string(
                                                     "<lottoTipp>01,02,03,04,05,06</lottoTipp>")), "", {}},
    });
}

TEST(Repair, NotPastTheTicketLimit)
{
    const std::string head = header("3", "17");
    const std::string correct = "<schein><lottoTipp>01,02,03,04,05,06</lottoTipp></schein>";
    std::string input = head + ticket4;
    std::string corrected = head + ticket4Fixed;
    // i runs from 1 to 999, so 999 correct tickets follow ticket4, making 1000 in all.
    for (int i = 1; i < 1000; ++i) {
        input += correct;
        corrected += correct;
    }
    // The 1001st ticket ends the check at its opening tag.
    input += ticket4 + "</qarn>\n";
    // The 1001st ticket is faulty but must stay unchanged, since the check ends at its opening
    // tag.
    corrected += ticket4 + "</qarn>\n";
    checkRows({{"the 1001st ticket is not read", input, corrected, {lz}}});
}

// The summary counts places, with "Stelle" for one and "Stellen" for more, then lists the kinds in
// a fixed order (zero, sorted, blanks) and leaves out kinds with no place. For "4, 3,05,06,07,08",
// 2 zeros, 1 sort and 1 blank run give 4. Nothing to repair gives an empty text.
TEST(Repair, Summary)
{
    const struct {
        const char* reason;
        std::string input;
        std::string summary;
    } rows[] = {
        {"nothing to repair", smallestLotto, ""},
        {"one place: singular", lottoTip("4,11,17,28,40,45"), "1 Stelle korrigiert: 1 × führende Null ergänzt"},
        {"the kinds in their order, those without a place left out",
         lottoDoc("<lottoTipp>11,03,17,28,40,45</lottoTipp><lottoTipp>1,2,13,14,15,16</lottoTipp>"),
         "3 Stellen korrigiert: 2 × führende Null ergänzt, 1 × Zahlen sortiert"},
        {"all three kinds", lottoTip("4, 3,05,06,07,08"),
         "4 Stellen korrigiert: 2 × führende Null ergänzt, 1 × Zahlen sortiert, 1 × Leerraum entfernt"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.summary, repairSummary(findRepairs(row.input))) << row.reason;
}

// The codes are fixed strings; the lz, sorted and blanks tables above compare against them.
TEST(Repair, CodesAreStable)
{
    EXPECT_EQ(std::string("repair-leading-zero"), repairCode(RepairKind::leadingZero));
    EXPECT_EQ(std::string("repair-sorted"), repairCode(RepairKind::sorted));
    EXPECT_EQ(std::string("repair-blanks"), repairCode(RepairKind::blanks));
}

}  // namespace
