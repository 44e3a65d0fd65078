// Which error of a check the window shows, and where F8 and Shift+F8 lead:
// the first after a check, one step at a time, never past either end; each
// excerpt cut from the bytes the check read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "error_steps.h"
#include "excerpt.h"
#include "findings.h"
#include "lvx_parser.h"

namespace {

// Reads the example as raw bytes; binary mode keeps CR LF pairs as stored, so the check sees the
// file as the window loads it. A file that cannot be opened gives an empty string.
std::string example(const std::string& name)
{
    std::ifstream in(std::string(QUORVEL_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Three faulty tickets, at lines 11, 17 and 21.
const std::string threeFaultyTickets = example("fehler-mehrere-scheine.lvx");

// A check that goes on after errors, started over the bytes, as the window makes it.
ErrorSteps stepsOver(const std::string& bytes)
{
    lvxParser parser;
    // The rows below count three errors in one file, so the check must collect past the first
    // error instead of stopping there.
    parser.maxErrors = 0;
    parser.parseBytes(bytes.data(), bytes.size());
    ErrorSteps steps;
    // The bytes go to start along with the findings because excerpt() later cuts from them;
    // KeepsItsOwnCopyOfTheBytes pins that a copy is kept.
    steps.start(Findings::of(parser), bytes);
    return steps;
}

// Each row is one key press on the state the row before left, so the row order is the walk:
// forward to the last error, a refused press there, back to the first, a refused press there, then
// forward again.
TEST(ErrorSteps, StepsOneErrorAtATimeAndStopsAtEitherEnd)
{
    // moved is what next() or previous() returns: false on a press at either end, where the line
    // and the count stay as they were.
    enum Step { next, previous };
    const struct {
        Step step;
        bool moved;
        std::uint32_t line;
        const char* count;
        bool hasPrevious;
        bool hasNext;
    } rows[] = {
        {next, true, 17, "Fehler 2 von 3", true, true},
        {next, true, 21, "Fehler 3 von 3", true, false},
        {next, false, 21, "Fehler 3 von 3", true, false},
        {previous, true, 17, "Fehler 2 von 3", true, true},
        {previous, true, 11, "Fehler 1 von 3", false, true},
        {previous, false, 11, "Fehler 1 von 3", false, true},
        {next, true, 17, "Fehler 2 von 3", true, true},
    };
    ErrorSteps steps = stepsOver(threeFaultyTickets);
    ASSERT_EQ(11u, steps.shown().line) << "the first error after the check";
    ASSERT_EQ("Fehler 1 von 3", steps.countText());
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE("step " + std::to_string(++n));
        // The press runs inside the expectation, so a failing row still moves the stepper and the
        // later rows see the same walk.
        EXPECT_EQ(row.moved, row.step == next ? steps.next() : steps.previous());
        EXPECT_EQ(row.line, steps.shown().line);
        EXPECT_EQ(row.count, steps.countText());
        EXPECT_EQ(row.hasPrevious, steps.hasPrevious());
        EXPECT_EQ(row.hasNext, steps.hasNext());
    }
}

// Each excerpt, cut alone when asked for, is the one that the cut of all of
// them in one pass gives.
TEST(ErrorSteps, EachExcerptIsCutFromTheCheckedBytes)
{
    lvxParser parser;
    parser.maxErrors = 0;
    parser.parseBytes(threeFaultyTickets.data(), threeFaultyTickets.size());
    // One Findings value feeds both the one-pass cut and the stepper, so the two are cut at the
    // same places.
    const Findings findings = Findings::of(parser);
    const std::vector<Excerpt> all = excerptsOf(findings, threeFaultyTickets);
    ASSERT_EQ(3u, all.size());

    ErrorSteps steps;
    steps.start(findings, threeFaultyTickets);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("error " + std::to_string(i + 1));
        // excerpt() cuts only the error now shown; after i calls of next() that is error i+1,
        // which the one-pass cut holds at index i.
        const Excerpt excerpt = steps.excerpt();
        EXPECT_EQ(all[i].text, excerpt.text);
        EXPECT_EQ(all[i].pieceStart, excerpt.pieceStart);
        EXPECT_EQ(all[i].pieceEnd, excerpt.pieceEnd);
        EXPECT_EQ(all[i].startLine, excerpt.startLine);
        EXPECT_EQ(all[i].endLine, excerpt.endLine);
        steps.next();
    }
}

// The bytes handed over are the ones the excerpts come from, whatever
// became of those the caller had.
TEST(ErrorSteps, KeepsItsOwnCopyOfTheBytes)
{
    std::string bytes = threeFaultyTickets;
    ErrorSteps steps = stepsOver(bytes);
    // Same length, other bytes: offsets into the old content stay in range, so an excerpt cut from
    // the caller's string would show only 'x' here.
    bytes.assign(bytes.size(), 'x');
    steps.next();
    const Excerpt excerpt = steps.excerpt();
    EXPECT_EQ(14u, excerpt.startLine);
    EXPECT_NE(std::string::npos, excerpt.text.find("<lottoTipp>01,02,03,04,06,05</lottoTipp>"));
    EXPECT_EQ("05", excerpt.text.substr(excerpt.pieceStart, excerpt.pieceEnd - excerpt.pieceStart));
}

TEST(ErrorSteps, WhatIsShownWhereThereIsNothingToStepTo)
{
    const std::string oneFaultyTicket = example("fehler-zahl-zu-gross.lvx");
    const struct {
        const char* what;
        ErrorSteps steps;
        bool failed;
        bool hasPlace;
        const char* count;
    } rows[] = {
        {"a correct file", stepsOver(example("lotto.lvx")), false, false, ""},
        {"one error", stepsOver(oneFaultyTicket), true, true, "Fehler 1 von 1"},
        {"a file refused for its encoding", stepsOver(example("fehler-kodierung.lvx")), true, false, ""},
        {"no check yet", ErrorSteps(), false, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ErrorSteps steps = row.steps;
        // A file refused for its encoding has failed but has no place, so its excerpt text is
        // empty and no count is shown, as when nothing failed.
        EXPECT_EQ(row.failed, steps.shown().failed());
        EXPECT_EQ(row.hasPlace, !steps.excerpt().text.empty());
        EXPECT_EQ(row.count, steps.countText());
        EXPECT_FALSE(steps.hasNext());
        EXPECT_FALSE(steps.hasPrevious());
        EXPECT_FALSE(steps.next());
        EXPECT_FALSE(steps.previous());
        EXPECT_EQ(row.count, steps.countText());
    }
}

TEST(ErrorSteps, ANewCheckStartsAtTheFirstErrorAndClearForgetsAll)
{
    ErrorSteps steps = stepsOver(threeFaultyTickets);
    steps.next();
    steps.next();
    ASSERT_EQ(21u, steps.shown().line);

    lvxParser parser;
    parser.maxErrors = 0;
    parser.parseBytes(threeFaultyTickets.data(), threeFaultyTickets.size());
    // A new start without clear() goes back to the first error and recounts, whatever error was
    // shown before.
    steps.start(Findings::of(parser), threeFaultyTickets);
    EXPECT_EQ(11u, steps.shown().line);
    EXPECT_EQ("Fehler 1 von 3", steps.countText());

    steps.next();
    steps.clear();
    EXPECT_FALSE(steps.shown().failed());
    EXPECT_EQ("", steps.countText());
    EXPECT_FALSE(steps.hasNext());
    EXPECT_FALSE(steps.hasPrevious());
    EXPECT_TRUE(steps.excerpt().text.empty());
}

}  // namespace
