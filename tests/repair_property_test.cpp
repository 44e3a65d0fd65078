// The repairs over generated files: take a correct file of any game and
// layout, put repairable faults into tips of several tickets (numbers
// without their leading zero, lists out of order, blank runs beside commas
// and at the ends), and the corrected copy is the correct file, byte for
// byte, with each fault counted under its kind. With one unrepairable fault
// added as well, in a tip or ticket of its own, the copy is the correct file
// with only that fault left. Repairing the copy again finds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "fast_paths.h"
#include "repairs.h"
#include "test_files.h"

using namespace lvxtest;

namespace {

// One list or text of a tip: its element, its correct items, and the text
// written into the file, which holds the faults put in.
struct List {
    std::string element;
    std::vector<std::string> items;
    std::string text;
};

enum class GameKind { lotto, toto, star };

struct Counts {
    std::size_t leadingZero = 0;
    std::size_t sorted = 0;
    std::size_t blanks = 0;
};

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

class Generator {
public:
    explicit Generator(unsigned seed) : random(seed) {}

    int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // count distinct numbers from 1 to maxValue, ascending, two digits each.
    std::vector<std::string> numbers(int count, int maxValue)
    {
        std::vector<int> all(static_cast<std::size_t>(maxValue));
        for (int i = 0; i < maxValue; ++i)
            all[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(all.begin(), all.end(), random);
        all.resize(static_cast<std::size_t>(count));
        std::sort(all.begin(), all.end());
        std::vector<std::string> items;
        for (const int n : all)
            items.push_back((n < 10 ? "0" : "") + std::to_string(n));
        return items;
    }

    // Eighteen symbols, five dashes among the places 6 to 18.
    std::vector<std::string> totoSymbols()
    {
        std::vector<std::string> items;
        for (int k = 0; k < 18; ++k)
            items.push_back(std::string(1, "12X"[below(3)]));
        std::vector<int> places{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
        std::shuffle(places.begin(), places.end(), random);
        for (int k = 0; k < 5; ++k)
            items[static_cast<std::size_t>(places[static_cast<std::size_t>(k)])] = "-";
        return items;
    }

    std::vector<std::string> torwettePairs()
    {
        std::vector<std::string> items;
        for (int k = 0; k < 5; ++k)
            items.push_back(std::string(1, "012+"[below(4)]) + "012+"[below(4)]);
        return items;
    }

    // The lists of one correct ticket.
    std::vector<List> ticket(GameKind game)
    {
        std::vector<List> lists;
        const int tips = 1 + below(3);
        for (int t = 0; t < tips; ++t) {
            switch (game) {
            case GameKind::lotto:
                lists.push_back({"lottoTipp", numbers(6, 45), ""});
                break;
            case GameKind::star:
                lists.push_back({"emTippZahl", numbers(5, 50), ""});
                lists.push_back({"emTippStern", numbers(2, 12), ""});
                break;
            case GameKind::toto:
                lists.push_back({"totoTipp", totoSymbols(), ""});
                break;
            }
        }
        if (game == GameKind::toto && chance(50))
            lists.push_back({"torwetteTipp", torwettePairs(), ""});
        for (List& list : lists)
            list.text = joined(list.items);
        return lists;
    }

    // A blank run of any kind; a CR only where no LF can follow it.
    std::string blankRun()
    {
        static const char* const runs[] = {" ", "\t", "\n", "  ", "\n    ", "\r", " \t\n"};
        return runs[below(7)];
    }

    // The list's text with repairable faults: zeros left out, the order
    // changed, blank runs beside commas and at the ends; each counted.
    void putRepairableFaults(List& list, Counts& counts)
    {
        const bool numberList = list.element != "totoTipp" && list.element != "torwetteTipp";
        std::vector<std::string> items = list.items;
        if (numberList) {
            if (chance(40) && std::next_permutation(items.begin(), items.end()))
                std::shuffle(items.begin(), items.end(), random);
            if (items != list.items)
                ++counts.sorted;
            for (std::string& item : items)
                if (item[0] == '0' && chance(60)) {
                    item.erase(0, 1);
                    ++counts.leadingZero;
                }
        }
        std::string text;
        const auto maybeBlank = [&] {
            if (!chance(12))
                return;
            text += blankRun();
            ++counts.blanks;
        };
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                maybeBlank();
                text += ',';
            }
            maybeBlank();
            text += items[i];
        }
        maybeBlank();
        list.text = text;
    }

    // A fault that no repair may touch, put into the list's text.
    void putUnrepairableFault(List& list)
    {
        std::vector<std::string> items = list.items;
        if (list.element == "totoTipp" || list.element == "torwetteTipp") {
            items[static_cast<std::size_t>(below(5))] = list.element == "totoTipp" ? "3" : "3+";
        } else {
            switch (below(3)) {
            case 0:
                items.back() = list.element == "emTippStern" ? "13" : list.element == "lottoTipp" ? "46" : "51";
                break;
            case 1:
                items[1] = items[0];
                break;
            case 2:
                items.erase(items.begin() + below(static_cast<int>(items.size())));
                break;
            }
        }
        list.text = joined(items);
    }

    std::mt19937 random;
};

std::string element(const std::string& name, const std::string& text)
{
    return "<" + name + ">" + text + "</" + name + ">";
}

std::string ticketText(GameKind game, const std::vector<List>& lists)
{
    std::string text;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (game == GameKind::star) {
            text += "<tipp>" + element(lists[i].element, lists[i].text) +
                    element(lists[i + 1].element, lists[i + 1].text) + "</tipp>";
            ++i;
        } else {
            text += element(lists[i].element, lists[i].text);
        }
    }
    return text;
}

struct Layout {
    bool ticketOverLines = false;
    bool commentsBetween = false;
    bool crLf = false;
    bool byteOrderMark = false;
};

std::string fileText(GameKind game, const Layout& layout, const std::vector<std::string>& tickets)
{
    const char* const headers[] = {"<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>17</wsArt>\n",
                                   "<qarn>\n<versionsNr>3</versionsNr>\n<wsArt>28</wsArt>\n",
                                   "<qarn>\n<versionsNr>4</versionsNr>\n<wsArt>34</wsArt>\n"};
    std::string text = headers[static_cast<int>(game)];
    for (const std::string& inside : tickets) {
        if (layout.commentsBetween)
            text += "<!-- Schein -->\n";
        text += layout.ticketOverLines ? "<schein>\n" + inside + "\n</schein>\n" : "<schein>" + inside + "</schein>\n";
    }
    text += "</qarn>\n";
    if (layout.crLf)
        text = crlf(text);
    return (layout.byteOrderMark ? "\xEF\xBB\xBF" : "") + text;
}

// The opening tag of the ticket's first tip, misspelt: the check passes over
// the rest of the ticket.
std::string withMisspeltTag(GameKind game, std::string ticket)
{
    const std::string tag = game == GameKind::lotto ? "<lottoTipp>" : game == GameKind::toto ? "<totoTipp>" : "<tipp>";
    ticket.replace(ticket.find(tag), tag.size(), game == GameKind::star ? "<Tipp>" : "<Tip>");
    return ticket;
}

struct Case {
    std::string faulty;
    std::string expected;
    Counts counts;
};

// unrepairable: 0 none, 1 in a tip's content, 2 a misspelt tag.
Case generateCase(Generator& gen, int unrepairable)
{
    const auto game = static_cast<GameKind>(gen.below(3));
    Layout layout;
    layout.ticketOverLines = gen.chance(50);
    layout.commentsBetween = gen.chance(30);
    layout.crLf = gen.chance(25);
    layout.byteOrderMark = gen.chance(15);

    const int ticketCount = 2 + gen.below(12);
    std::vector<std::vector<List>> correct;
    for (int i = 0; i < ticketCount; ++i)
        correct.push_back(gen.ticket(game));
    std::vector<std::vector<List>> faulty = correct;
    std::vector<std::vector<List>> expected = correct;
    // The ticket or list that takes the unrepairable fault is kept free of others.
    const auto spoiltTicket = static_cast<std::size_t>(gen.below(ticketCount));
    const auto spoiltList = static_cast<std::size_t>(gen.below(static_cast<int>(correct[spoiltTicket].size())));
    Case result;
    for (std::size_t t = 0; t < faulty.size(); ++t)
        for (std::size_t l = 0; l < faulty[t].size(); ++l) {
            const bool spoilt = t == spoiltTicket && (unrepairable == 2 || (unrepairable == 1 && l == spoiltList));
            if (spoilt) {
                if (unrepairable == 1) {
                    gen.putUnrepairableFault(faulty[t][l]);
                    expected[t][l].text = faulty[t][l].text;
                }
            } else if (gen.chance(45)) {
                gen.putRepairableFaults(faulty[t][l], result.counts);
            }
        }
    std::vector<std::string> faultyTickets;
    std::vector<std::string> expectedTickets;
    for (std::size_t t = 0; t < faulty.size(); ++t) {
        faultyTickets.push_back(ticketText(game, faulty[t]));
        expectedTickets.push_back(ticketText(game, expected[t]));
        if (unrepairable == 2 && t == spoiltTicket) {
            faultyTickets.back() = withMisspeltTag(game, faultyTickets.back());
            expectedTickets.back() = faultyTickets.back();
        }
    }
    result.faulty = fileText(game, layout, faultyTickets);
    result.expected = fileText(game, layout, expectedTickets);
    return result;
}

void checkGeneratedFiles(unsigned seed)
{
    Generator gen(seed);
    for (int round = 0; round < 300; ++round) {
        const int unrepairable = round % 3;
        const Case c = generateCase(gen, unrepairable);
        SCOPED_TRACE(c.faulty);
        const std::vector<Repair> repairs = findRepairs(c.faulty);
        const std::string copy = applyRepairs(c.faulty, repairs);
        ASSERT_EQ(c.expected, copy) << "round " << round << ", unrepairable fault " << unrepairable;
        EXPECT_EQ(c.counts.leadingZero, faultCount(repairs, RepairKind::leadingZero));
        EXPECT_EQ(c.counts.sorted, faultCount(repairs, RepairKind::sorted));
        EXPECT_EQ(c.counts.blanks, faultCount(repairs, RepairKind::blanks));
        EXPECT_TRUE(findRepairs(copy).empty()) << "a second repair finds more";
        if (::testing::Test::HasFailure())
            return;
    }
}

}  // namespace

TEST(RepairProperty, TheCopyIsTheCorrectFileWithOnlyTheUnrepairableFaultLeft)
{
    const bool fastBefore = fastPaths::enabled();
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast paths on" : "fast paths off");
        fastPaths::enable(fast);
        checkGeneratedFiles(20261213);
    }
    fastPaths::enable(fastBefore);
}
