// The list of every error, against the check that stops at the first: put
// faults into several tickets of a correct file, and the list holds exactly
// one error per faulty ticket, each the answer for the file that holds that
// ticket's fault alone. Over generated files of every game and layout, with
// the fast paths on and off.

#include <gtest/gtest.h>

#include <random>

#include "fast_paths.h"
#include "test_files.h"

using namespace lvxtest;

namespace {

// A fault: the first `from` in a ticket's text becomes `to`, or the whole
// text where `from` is "*". None touches
// <schein> or </schein>, and none adds or removes a line end, so that the
// faults of earlier tickets move no later line.
struct Fault {
    std::string from;
    std::string to;
};

struct Game {
    const char* name;
    std::string header;
    std::string tip;  // the ticket's first tip; the faults refer to it
    std::vector<std::string> moreTips;
    std::vector<Fault> faults;
};

const std::string tooManyLottoTips = repeat("<lottoTipp>01,02,03,04,05,06</lottoTipp>", 12);

const std::vector<Game>& games()
{
    static const std::vector<Game> all = {
        {"lotto",
         "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n",
         "<lottoTipp>03,11,17,28,40,45</lottoTipp>",
         {"<lottoTipp>01,02,03,04,05,06</lottoTipp>", "<lottoTipp>07,14,21,35,42,44</lottoTipp>"},
         {{"03,11", "3,11"},
          {"17,28", "28,17"},
          {"17,28", "17,17"},
          {",45<", ",50<"},
          {"03,", "00,"},
          {",45<", "<"},
          {",45<", ",45,46<"},
          {"11,17", "11;17"},
          {"11,17", "11, 17"},
          {"28", "2x"},
          {"<lottoTipp>03", "<lottoTip>03"},
          {"<lottoTipp>03", "<lottoTipp nr=\"1\">03"},
          {"<lottoTipp>03", "<totoTipp>03"},
          {"45</lottoTipp>", "45"},
          {"45</lottoTipp>", "45</lottoTipp"},
          {"45</lottoTipp>", "45</lottoTipp>Text"},
          {"45</lottoTipp>", "45</lottoTipp><!-- kaputt >"},
          {"11,17", "11<!-- x -->,17"},
          {"*", ""},
          {"45</lottoTipp>", "45</lottoTipp><lottoTipp/>"},
          {"45</lottoTipp>", "45</lottoTipp>" + tooManyLottoTips}}},
        {"toto",
         "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>28</wsArt>\n",
         "<totoTipp>1,2,X,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-</totoTipp>",
         {"<torwetteTipp>10,2+,00,12,+0</torwetteTipp>"},
         {{"1,2,X,1", "1,2,3,1"},
          {",-,-,-,-,-<", ",-,-,-,-<"},
          {"1,2,X,1,2,", "1,2,-,1,2,"},
          {"X,1,2,X", "X;1,2,X"},
          {",-,-,-,-,-<", ",-,-,-,-,-,1<"},
          {"<totoTipp>1", "<TotoTipp>1"},
          {"10,2+", "10,2"},
          {"2+,00", "3+,00"},
          {"10,2+", "10;2+"},
          {",+0<", ",+0,11<"},
          {"<totoTipp>1,2,X,1,2,X,1,2,X,1,2,X,1,-,-,-,-,-</totoTipp>", ""}}},
        {"number and star",
         "<qarn>\n<versionsNr>4</versionsNr>\n<wsArt>34</wsArt>\n",
         "<tipp><emTippZahl>05,17,23,38,50</emTippZahl><emTippStern>02,11</emTippStern></tipp>",
         {"<tipp><emTippZahl>01,02,03,04,05</emTippZahl><emTippStern>01,02</emTippStern></tipp>"},
         {{"02,11", "02,13"},
          {"38,50<", "38,50,51<"},
          {"<emTippStern>02,11</emTippStern>", ""},
          {"05,17", "17,05"},
          {"</emTippStern></tipp>", "</emTippStern>"},
          {"<emTippZahl>", "<emTippZahl >"},
          {"02,11", "2,11"},
          {"*", "<tipp></tipp>"}}},
    };
    return all;
}

// One generated file: the tickets' texts, the layout around them.
struct TipFile {
    const Game* game = nullptr;
    std::vector<std::string> tickets;  // the inside of each <schein>
    bool ticketOverLines = false;      // <schein> and </schein> on lines of their own
    bool commentsBetween = false;
    bool crLf = false;

    std::string bytes() const
    {
        std::string text = game->header;
        for (const std::string& inside : tickets) {
            if (commentsBetween)
                text += "<!-- Schein -->\n";
            text += ticketOverLines ? "<schein>\n" + inside + "\n</schein>\n" : "<schein>" + inside + "</schein>\n";
        }
        text += "</qarn>\n";
        return crLf ? crlf(text) : text;
    }
};

TipFile generate(std::mt19937& random, const Game& game)
{
    TipFile file;
    file.game = &game;
    const int count = 1 + static_cast<int>(random() % 30);
    for (int i = 0; i < count; ++i) {
        std::string inside = game.tip;
        for (const std::string& tip : game.moreTips)
            if (random() % 2 == 0)
                inside += tip;
        file.tickets.push_back(inside);
    }
    file.ticketOverLines = random() % 2 == 0;
    file.commentsBetween = random() % 3 == 0;
    file.crLf = random() % 4 == 0;
    return file;
}

// One or two faults, applied one after the other; false when none applied.
bool putFaults(std::mt19937& random, const Game& game, std::string& ticket)
{
    bool applied = false;
    const int faults = 1 + static_cast<int>(random() % 2);
    for (int k = 0; k < faults; ++k) {
        const Fault& fault = game.faults[random() % game.faults.size()];
        if (fault.from == "*") {
            ticket = fault.to;
            applied = true;
            continue;
        }
        const std::size_t at = ticket.find(fault.from);
        if (at == std::string::npos)
            continue;
        ticket.replace(at, fault.from.size(), fault.to);
        applied = true;
    }
    return applied;
}

std::vector<lvxParser::Error> allErrors(const std::string& bytes)
{
    lvxParser parser;
    parser.fileName = "alle.lvx";
    parser.maxErrors = 0;
    parser.parseMemory(bytes.data(), bytes.size());
    EXPECT_TRUE(parser.reachedEnd());
    return parser.errors();
}

lvxParser::Error firstError(const std::string& bytes)
{
    lvxParser parser;
    parser.fileName = "einer.lvx";
    parser.parseMemory(bytes.data(), bytes.size());
    return parser.result();
}

void checkGeneratedFiles(unsigned seed)
{
    std::mt19937 random(seed);
    for (int round = 0; round < 150; ++round) {
        const Game& game = games()[random() % games().size()];
        const TipFile correct = generate(random, game);
        ASSERT_FALSE(firstError(correct.bytes()).failed()) << correct.bytes();

        // Faults in about a third of the tickets, and the answer for each
        // faulty ticket alone.
        TipFile faulty = correct;
        std::vector<lvxParser::Error> expected;
        for (std::size_t i = 0; i < faulty.tickets.size(); ++i) {
            if (random() % 3 != 0 || !putFaults(random, game, faulty.tickets[i]))
                continue;
            TipFile alone = correct;
            alone.tickets[i] = faulty.tickets[i];
            expected.push_back(firstError(alone.bytes()));
            ASSERT_TRUE(expected.back().failed()) << "a fault that is none: " << faulty.tickets[i];
        }

        const std::string bytes = faulty.bytes();
        SCOPED_TRACE(bytes);
        const std::vector<lvxParser::Error> errors = allErrors(bytes);
        ASSERT_EQ(expected.size(), errors.size());
        for (std::size_t k = 0; k < errors.size(); ++k) {
            EXPECT_EQ(expected[k], errors[k]) << "error " << k + 1;
            EXPECT_EQ(expected[k].code, errors[k].code) << "error " << k + 1;
            EXPECT_EQ(expected[k].hint, errors[k].hint) << "error " << k + 1;
        }
        if (::testing::Test::HasFailure())
            return;
    }
}

}  // namespace

TEST(ErrorList, OneErrorPerFaultyTicketEachAsIfItWereAlone)
{
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast paths on" : "fast paths off");
        fastPaths::enable(fast);
        checkGeneratedFiles(20261213);
    }
    fastPaths::enable(true);
}
