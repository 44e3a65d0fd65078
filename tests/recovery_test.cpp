// Going on after an error: which errors one check finds, in which order, and
// where it must stop. One group per rule; each case gives the document with a
// '^' before the place of each error that has one, and the codes of the list.

#include <gtest/gtest.h>

#include "test_files.h"

using namespace lvxtest;

namespace {

// One row of a table. The codes hold every error of the list, including those without a place,
// which take no '^'; reachedEnd says whether the check got through the document or stopped early.
struct Case {
    const char* reason;
    std::string input;               // a '^' before each placed error
    std::vector<std::string> codes;  // the list, in file order
    // False where the check had to stop before the end of the document, as after a header whose
    // structure is broken; true where it went on to </qarn> or past it.
    bool reachedEnd;
};

// The document without its markers, and the places they mark.
struct MarkedList {
    // The input with every '^' taken out: the bytes the parser sees.
    std::string bytes;
    // Line and column of each marker, both counted from 1, in the order the markers stand.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places;
};

// Goes once through the text. A '^' records the current line and column and is dropped, so it
// moves neither. Every other byte is copied and moves the column by one, so a two-byte UTF-8
// letter counts two columns here. For example, "a\n^b" gives the bytes "a\nb" and the place (2,
// 1).
MarkedList markAll(const std::string& withMarkers)
{
    MarkedList marked;
    std::uint32_t line = 1;
    std::uint32_t column = 1;
    for (std::size_t i = 0; i < withMarkers.size(); ++i) {
        const char c = withMarkers[i];
        if (c == '^') {
            // The marker names the place of the byte that follows it, which is why the column
            // stays as it is.
            marked.places.emplace_back(line, column);
            continue;
        }
        marked.bytes += c;
        // Only LF starts a new line at column 1; a CR is counted as one more column of the same
        // line.
        if (c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return marked;
}

// The errors kept, how many were found, and whether the check reached the end. found can be larger
// than errors.size(): with a cap of 2 and five faulty tickets, two are kept and five are found.
struct List {
    std::vector<lvxParser::Error> errors;
    std::size_t found;
    bool reachedEnd;
};

// Checks the bytes in memory under the given file name. maxErrors 0 keeps every error, and 1 ends
// the check at its first. A name without the tip file's extension, such as "tipps.txt", gives only
// file-name-extension.
List checkAll(const std::string& bytes, std::size_t maxErrors = 0, const char* name = "tipps.lvx")
{
    lvxParser parser;
    parser.fileName = name;
    parser.maxErrors = maxErrors;
    parser.parseMemory(bytes.data(), bytes.size());
    return {parser.errors(), parser.errorsFound(), parser.reachedEnd()};
}

// The same check with no cap, but with the bytes written to a file and read from there, to compare
// with the in-memory result of checkAll.
List checkFileAll(const std::string& bytes)
{
    lvxParser parser;
    parser.fileName = writeFile("alle-fehler.lvx", bytes);
    parser.maxErrors = 0;
    parser.parse();
    return {parser.errors(), parser.errorsFound(), parser.reachedEnd()};
}

// Compares code, hint and offset as well as whatever Error's own == compares, so two errors count
// as the same only if all of these agree.
bool sameError(const lvxParser::Error& a, const lvxParser::Error& b)
{
    return a == b && a.code == b.code && a.hint == b.hint && a.offset == b.offset;
}

// For each case: strips the markers, checks in memory with no cap, then compares the codes, the
// places of the errors that have one, reachedEnd and the count found. After that it compares the
// single-error check and the check from a file.
void checkCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const MarkedList marked = markAll(c.input);
        const List list = checkAll(marked.bytes);

        std::vector<std::string> codes;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> places;
        for (const lvxParser::Error& error : list.errors) {
            codes.push_back(error.code);
            // An error without a place adds its code but no place. That is how "file-empty" can be
            // listed with no marker in its input.
            if (error.hasPlace())
                places.emplace_back(error.line, error.column);
        }
        EXPECT_EQ(c.codes, codes);
        EXPECT_EQ(marked.places, places);
        EXPECT_EQ(c.reachedEnd, list.reachedEnd);
        // With no cap every error found is kept, so a difference here means one was dropped.
        EXPECT_EQ(list.errors.size(), list.found);

        // The first error is the answer of the check that stops at it.
        if (!list.errors.empty()) {
            EXPECT_TRUE(sameError(check(marked.bytes), list.errors.front()));
        }
        // The file read in blocks and then whole gives the same list.
        const List fromFile = checkFileAll(marked.bytes);
        // ASSERT, not EXPECT, so that the indexed loop below never reads past the end of
        // fromFile.errors.
        ASSERT_EQ(list.errors.size(), fromFile.errors.size());
        for (std::size_t i = 0; i < list.errors.size(); ++i)
            EXPECT_TRUE(sameError(list.errors[i], fromFile.errors[i])) << "error " << i + 1;
        EXPECT_EQ(list.reachedEnd, fromFile.reachedEnd);
    }
}

// A correct lotto ticket, placed between faulty ones to show that it adds nothing to the list.
const std::string goodTicket = "<schein><lottoTipp>" + goodLotto + "</lottoTipp></schein>\n";

// A lotto ticket with one tip of that text; the text may carry a marker.
std::string ticket(const std::string& tip)
{
    return "<schein><lottoTipp>" + tip + "</lottoTipp></schein>\n";
}

// A lotto document, version 3, one ticket or element a line after the header.
std::string lotto(const std::string& body, const std::string& headerRest = "")
{
    // headerRest goes after <wsArt>, so further header elements follow the two that every case
    // needs.
    return "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n" + headerRest + body + "</qarn>\n";
}

}  // namespace

// Errors in the name or the encoding end the check with a single error and no place, since their
// inputs carry no marker. In the third case the first ticket's "4" is never reported, because the
// broken byte in the last ticket decides alone.
TEST(Recovery, ErrorsBeforeTheDocumentAreTheOnlyOne)
{
    checkCases({
        {"an empty file", "", {"file-empty"}, false},
        {"UTF-16: nothing after the first bytes can be read",
         "\xFF\xFE<\0q\0", {"utf16-or-utf32"}, false},
        {"a broken UTF-8 byte in the last ticket outweighs the faulty tickets before it",
         lotto(ticket("4,11,17,28,40,45") + ticket("03,11,17,28,40,\xFF")), {"invalid-utf8"}, false},
    });
    // A name that is not a tip file's: the bytes are not looked at.
    const List list = checkAll(lotto(ticket("4,11,17,28,40,45")), 0, "tipps.txt");
    // Exactly one error, and reachedEnd false: the content is not checked at all.
    ASSERT_EQ(1u, list.errors.size());
    EXPECT_EQ("file-name-extension", list.errors[0].code);
    EXPECT_FALSE(list.reachedEnd);
}

// A broken structure in the prolog or header stops the check (reachedEnd false). A wrong value
// inside an intact element is reported and the check goes on to the tickets. A later error whose
// place lies before one already found ends the check without being listed.
TEST(Recovery, PrologAndHeaderStopAtTheirFirstError)
{
    checkCases({
        {"an unknown attribute in the declaration",
         "<?xml version=\"1.0\" ^standalone=\"yes\"?>\n" + lotto(ticket("4,11,17,28,40,45")),
         {"declaration-attribute"}, false},
        {"an unknown version: the tickets' rules depend on it",
         "<qarn>\n<versionsNr>^9</versionsNr>\n<wsArt>17</wsArt>\n" + ticket("4,11,17,28,40,45") + "</qarn>\n",
         {"version-unknown"}, false},
        {"an unknown ticket type: the tickets' rules depend on it",
         "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>^18</wsArt>\n" + ticket("4,11,17,28,40,45") + "</qarn>\n",
         {"wsart-unknown"}, false},
        {"header elements in the wrong order",
         "<qarn>\n<versionsNr>3</versionsNr>\n<spielID>1</spielID>\n^<kundenNr>1</kundenNr>\n<wsArt>17</wsArt>\n" +
             ticket("4,11,17,28,40,45") + "</qarn>\n",
         {"header-order"}, false},
        {"a wrong customer number in an intact element: nothing later reads it, the tickets are checked",
         "<qarn>\n<versionsNr>3</versionsNr>\n<kundenNr>^1234567</kundenNr>\n<wsArt>17</wsArt>\n" +
             goodTicket + ticket("^4,11,17,28,40,45") + "</qarn>\n",
         {"value-out-of-range", "one-digit-number"}, true},
        {"a wrong game id, tnDauer and filter, each in an intact element",
         "<qarn>\n<versionsNr>3</versionsNr>\n<spielID>^x</spielID>\n<wsArt>17</wsArt>\n"
         "<tnDauer>^99</tnDauer>\n<filter>^AB</filter>\n" + goodTicket + "</qarn>\n",
         {"value-not-a-number", "value-out-of-range", "filter-code-length"}, true},
        {"a version that does not fit the ticket type, found after a wrong customer number: its place lies "
         "before, so the check stops without it",
         "<qarn>\n<versionsNr>4</versionsNr>\n<kundenNr>^x</kundenNr>\n<wsArt>17</wsArt>\n" +
             ticket("4,11,17,28,40,45") + "</qarn>\n",
         {"value-not-a-number"}, false},
        {"a wrong value whose closing tag is missing: what follows might be misread",
         "<qarn>\n<versionsNr>3</versionsNr>\n<kundenNr>^x<wsArt>17</wsArt>\n" +
             ticket("4,11,17,28,40,45") + "</qarn>\n",
         {"value-not-a-number"}, false},
    });
}

// A ticket gives at most its first fault, and the check takes up again at the next <schein>. The
// place of closing-tag-expected is the next <schein>, or </qarn> for the last ticket. A comment is
// passed over up to its "-->", even if it holds tags.
TEST(Recovery, OneErrorPerTicketAndTheNextTicketIsChecked)
{
    checkCases({
        {"two faulty tickets among correct ones",
         lotto(goodTicket + ticket("^4,11,17,28,40,45") + goodTicket + ticket("03,11,17,28,45,^40") + goodTicket),
         {"one-digit-number", "numbers-not-ascending"}, true},
        {"a ticket with two faults gives its first",
         lotto(ticket("^4,11,17,28,40,4")), {"one-digit-number"}, true},
        {"a ticket with a second faulty tip gives its first fault",
         lotto("<schein><lottoTipp>^4,11,17,28,40,45</lottoTipp><lottoTipp>4</lottoTipp></schein>\n"),
         {"one-digit-number"}, true},
        {"an empty ticket, a misspelt tip tag and a tip of another game",
         lotto("<schein>^</schein>\n<schein>^<lottoTip>" + goodLotto + "</lottoTip></schein>\n" +
               "<schein>^<totoTipp>1</totoTipp></schein>\n"),
         {"ticket-empty", "tag-misspelt", "tag-of-other-game"}, true},
        {"a ticket without </schein>: the next <schein> begins the next ticket",
         lotto("<schein><lottoTipp>" + goodLotto + "</lottoTipp>\n^<schein><lottoTipp>4^</lottoTipp></schein>\n"),
         {"closing-tag-expected", "one-digit-number"}, true},
        {"a last ticket without </schein>: </qarn> ends the body",
         lotto(goodTicket + "<schein><lottoTipp>" + goodLotto + "</lottoTipp>\n^"),
         {"closing-tag-expected"}, true},
        {"a broken comment in a faulty ticket is passed over up to its \"-->\", whatever it holds",
         lotto("<schein><lottoTipp>^4,11,17,28,40,45</lottoTipp><!-- </schein><schein> -->"
               "<lottoTipp>x</lottoTipp></schein>\n" + ticket("^5")),
         {"one-digit-number", "one-digit-number"}, true},
        {"a faulty ticket where the input ends: nothing more to check",
         "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n<schein><lottoTipp>^4,11,17,28,40,45</lottoTipp>",
         {"one-digit-number"}, false},
        {"toto: a wrong symbol and a torwette pair too short",
         "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>28</wsArt>\n"
         "<schein><totoTipp>1,2,^3,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-</totoTipp></schein>\n"
         "<schein><totoTipp>" + goodToto + "</totoTipp><torwetteTipp>10,2^,00,12,+0</torwetteTipp></schein>\n"
         "</qarn>\n",
         {"toto-symbol", "torwette-pair-short"}, true},
        {"number and star: a star too large and too many numbers",
         "<qarn>\n<versionsNr>4</versionsNr>\n<wsArt>34</wsArt>\n"
         "<schein><tipp><emTippZahl>" + goodNumbers + "</emTippZahl><emTippStern>02,^13</emTippStern></tipp></schein>\n"
         "<schein><tipp><emTippZahl>05,17,23,38,50^,51</emTippZahl><emTippStern>" + goodStars + "</emTippStern></tipp></schein>\n"
         "</qarn>\n",
         {"number-too-large", "too-many-numbers"}, true},
    });
}

// The joker block gives one error at most: the "x" in maximaleJokerAnzahl after the out-of-range
// count is not reported. Without </joker>, the first <schein> is the unexpected element, and the
// tickets after it are still checked.
TEST(Recovery, TheJokerBlockGivesOneErrorAndTheTicketsFollow)
{
    const std::string jokerCount = "<anzahlJokerProSchein>1</anzahlJokerProSchein>";
    checkCases({
        {"a joker count out of range, then a faulty ticket",
         lotto("<joker><anzahlJokerProSchein>^11</anzahlJokerProSchein>"
               "<maximaleJokerAnzahl>x</maximaleJokerAnzahl></joker>\n" + ticket("4^")),
         {"value-out-of-range", "one-digit-number"}, true},
        {"a joker block without </joker>: the first <schein> begins the tickets",
         lotto("<joker>" + jokerCount + "\n^" + ticket("4^")),
         {"unexpected-element", "one-digit-number"}, true},
    });
}

// After the tickets, content behind </qarn> and an early end still count as reaching the end. An
// element where </qarn> should stand does not.
TEST(Recovery, TheEndOfTheBodyEndsTheCheck)
{
    checkCases({
        {"content after the closing root tag, after a faulty ticket",
         lotto(ticket("4^")) + "^x", {"one-digit-number", "content-after-root"}, true},
        {"the input ends after a faulty ticket, before </qarn>",
         "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n" + ticket("4^") + "^",
         {"one-digit-number", "file-ends-early"}, true},
        {"an element in place of the closing root tag",
         lotto(ticket("4^") + "^<foo/>\n"), {"one-digit-number", "unexpected-element"}, false},
    });
}

// 1 + 999 + 1 gives 1001 tickets. The error for the first ticket is listed, then too-many-tickets
// without a place, and the last ticket's "5" is never read. A body whose tickets are all faulty
// gets no further error of its own.
TEST(Recovery, AFaultyTicketCountsForTheLimitAndAsATicket)
{
    // 1001 tickets, the first and the last faulty: the 1001st is refused
    // before it is read, as in the check that stops at its first error.
    const std::string tickets = ticket("4^") + repeat(goodTicket, 999) + ticket("5");
    checkCases({
        {"the limit ends the check", lotto(tickets), {"one-digit-number", "too-many-tickets"}, false},
        {"only faulty tickets: no error for a body without tickets",
         lotto("<schein>^</schein>\n<schein>^</schein>\n"), {"ticket-empty", "ticket-empty"}, true},
    });
}

TEST(Recovery, TheCapKeepsTheFirstErrorsAndCountsTheRest)
{
    const std::string bytes = lotto(repeat(ticket("4"), 5));
    const List capped = checkAll(bytes, 2);
    EXPECT_EQ(2u, capped.errors.size());
    EXPECT_EQ(5u, capped.found);
    EXPECT_TRUE(capped.reachedEnd);
    const List all = checkAll(bytes, 0);
    ASSERT_EQ(5u, all.errors.size());
    EXPECT_TRUE(sameError(all.errors[1], capped.errors[1]));
    EXPECT_EQ(8u, all.errors[4].line);

    // One, the default: the check ends at its first error.
    const List one = checkAll(bytes, 1);
    EXPECT_EQ(1u, one.errors.size());
    EXPECT_EQ(1u, one.found);
    // With a cap of 1 the check stops at that error, so found is 1 and not 5, and the end is not
    // reached.
    EXPECT_FALSE(one.reachedEnd);
}

// The smallest correct lotto file: no error, a count of zero, and a check that reached its end.
TEST(Recovery, ACorrectFileHasAnEmptyListAndIsCheckedToItsEnd)
{
    const List list = checkAll(smallestLotto);
    EXPECT_TRUE(list.errors.empty());
    EXPECT_EQ(0u, list.found);
    EXPECT_TRUE(list.reachedEnd);
}
