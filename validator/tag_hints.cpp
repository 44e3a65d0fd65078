#include <algorithm>

#include "error_codes.h"
#include "games.h"
#include "hints.h"
#include "lvx_parser.h"

// Why the current tag is not the one expected: the causes that a place in the
// document makes likely first, then the found tag read against every tag that
// could stand there (a misspelt name, attributes, an empty element), and any
// other tag last. Runs only once the tag has been refused.

namespace {

// Whether two names differ by at most two letters added, dropped or
// changed: a name typed wrong rather than another element.
bool nearlyEqual(std::string_view a, std::string_view b)
{
    constexpr std::size_t maxEdits = 2;
    if (a.size() < 4 || b.size() < 4 || a.size() > 64 || b.size() > 64)
        return false;
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > maxEdits)
        return false;
    std::size_t row[65];
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({change, above + 1, row[j - 1] + 1});
            diagonal = above;
        }
    }
    return row[b.size()] <= maxEdits;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isClosing(std::string_view name)
{
    return !name.empty() && name[0] == '/';
}

// The name followed by white space, and attributes or nothing after it.
bool withAttributesOrBlank(std::string_view found, std::string_view name)
{
    return found.size() > name.size() && found.substr(0, name.size()) == name && isBlank(found[name.size()]);
}

// An empty element written as one tag: <name/> or <name />.
bool selfClosing(std::string_view found, std::string_view name)
{
    if (isClosing(name) || found.size() <= name.size() || found.substr(0, name.size()) != name ||
        found.back() != '/')
        return false;
    const std::string_view between = found.substr(name.size(), found.size() - name.size() - 1);
    return between.empty() || isBlank(between[0]);
}

int headerIndex(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(lvxHints::headerElements); ++i)
        if (name == lvxHints::headerElements[i])
            return static_cast<int>(i);
    return -1;
}

}  // namespace

void lvxParser::sawElement(std::string_view name)
{
    const int index = headerIndex(name);
    if (index >= 0)
        elementsSeen |= 1u << index;
    else if (name == "joker")
        elementsSeen |= jokerSeen;
    else if (name == "anzahlJokerProSchein")
        elementsSeen |= jokerCountSeen;
    else if (name == "maximaleJokerAnzahl")
        elementsSeen |= jokerMaximumSeen;
}

bool lvxParser::saw(std::string_view name) const
{
    const int index = headerIndex(name);
    if (index >= 0)
        return (elementsSeen & (1u << index)) != 0;
    if (name == "joker")
        return (elementsSeen & jokerSeen) != 0;
    if (name == "anzahlJokerProSchein")
        return (elementsSeen & jokerCountSeen) != 0;
    return name == "maximaleJokerAnzahl" && (elementsSeen & jokerMaximumSeen) != 0;
}

// The tags that could stand where expected was looked for, besides it: the
// optional elements passed over to get there, or one more tip or ticket.
lvxHints::Tags lvxParser::alsoExpected(std::string_view expected) const
{
    const lvxGames::Game& game = *lvxGames::gameOf(wsArt);
    lvxHints::Tags also;
    if (expected == "wsArt") {
        if (!saw("kundenNr") && !saw("spielID"))
            also.push_back("kundenNr");
        if (!saw("spielID"))
            also.push_back("spielID");
    } else if (expected == "schein" && !saw("joker")) {
        if (!saw("tnDauer") && !saw("filter"))
            also.push_back("tnDauer");
        if (!saw("filter"))
            also.push_back("filter");
        also.push_back("joker");
    } else if (expected == "/joker" && !saw("maximaleJokerAnzahl")) {
        also.push_back("maximaleJokerAnzahl");
    } else if (expected == "/schein" && !torwetteInTicket) {
        if (tipsInTicket < game.maxTips)
            also.push_back(game.tipTag);
        if (game.otherTags[0] != nullptr && std::string_view(game.otherTags[0]) == "torwetteTipp")
            also.push_back("torwetteTipp");
    } else if (expected == "/qarn") {
        also.push_back("schein");
    }
    return also;
}

// A header element where it cannot stand: twice, after an element that
// belongs behind it, or before the required one that is looked for.
lvxParser::Reason lvxParser::explainHeaderOrder(std::string_view expected, std::string_view found) const
{
    if (saw(found))
        return {lvxCodes::headerOrder, lvxHints::headerElementTwice(found)};
    for (std::size_t later = static_cast<std::size_t>(headerIndex(found)) + 1;
         later < std::size(lvxHints::headerElements); ++later)
        if (saw(lvxHints::headerElements[later]))
            return {lvxCodes::headerOrder, lvxHints::headerElementTooLate(found, lvxHints::headerElements[later])};
    return {lvxCodes::headerOrder, lvxHints::headerElementTooEarly(expected, found)};
}

lvxParser::Reason lvxParser::explainTag(std::string_view expected, bool closingTagMessage) const
{
    const std::string_view found = tagName;
    const lvxGames::Game& game = *lvxGames::gameOf(wsArt);
    const std::string_view tipTag = game.tipTag;

    // What the place makes likely.
    if (found.substr(0, 3) == "!--")
        return {lvxCodes::commentBroken, lvxHints::commentBroken(found)};
    if (expected == "qarn" && found.substr(0, 5) == "?xml ")
        return {lvxCodes::declarationMisplaced, lvxHints::declarationMisplaced()};
    if (expected == "/schein" && found == tipTag) {
        if (torwetteInTicket)
            return {lvxCodes::totoAfterTorwette, lvxHints::totoAfterTorwette()};
        return {lvxCodes::tooManyTips, lvxHints::tooManyTips(tipTag, game.maxTips)};
    }
    if (expected == "/schein" && wsArt == toto && found == "torwetteTipp")
        return {lvxCodes::torwetteTwice, lvxHints::torwetteTwice()};
    if (expected == tipTag && found == "/schein")
        return {lvxCodes::ticketEmpty, lvxHints::ticketEmpty(tipTag)};
    if (expected == "totoTipp" && found == "torwetteTipp")
        return {lvxCodes::torwetteWithoutToto, lvxHints::torwetteWithoutToto()};
    if (found == "joker" && expected == "schein")
        return {lvxCodes::jokerTwice, lvxHints::jokerTwice()};
    if (found == "joker" && expected == "/qarn")
        return {lvxCodes::jokerMisplaced, lvxHints::jokerMisplaced()};
    if (found == "maximaleJokerAnzahl" && expected == "anzahlJokerProSchein")
        return {lvxCodes::jokerOrder, lvxHints::jokerMaximumFirst()};
    if ((found == "anzahlJokerProSchein" || found == "maximaleJokerAnzahl") && saw(found))
        return {lvxCodes::jokerOrder, lvxHints::jokerElementTwice(found)};
    if (headerIndex(found) >= 0 && expected != "versionsNr" && !isClosing(expected))
        return explainHeaderOrder(expected, found);
    const lvxGames::Game* owner = lvxGames::gameHolding(found);
    if (owner != nullptr && owner != &game && saw("wsArt"))
        return {lvxCodes::tagOfOtherGame, lvxHints::tagOfOtherGame(found, *owner, game)};

    // The found tag read against each tag that could stand here, in the
    // order of how sure the reading is.
    lvxHints::Tags candidates{expected};
    const lvxHints::Tags also = alsoExpected(expected);
    candidates.insert(candidates.end(), also.begin(), also.end());
    for (const std::string_view name : candidates)
        if (selfClosing(found, name))
            return {lvxCodes::tagSelfClosing, lvxHints::tagSelfClosing(name, found)};
    for (const std::string_view name : candidates)
        if (withAttributesOrBlank(found, name))
            return {lvxCodes::tagWithAttributes, lvxHints::tagWithAttributes(name, found)};
    for (const std::string_view name : candidates)
        if (lvxHints::equalIgnoringCase(name, found))
            return {lvxCodes::tagMisspelt, lvxHints::tagMisspelt(name, found, true)};
    for (const std::string_view name : candidates)
        if (isClosing(name) == isClosing(found) && nearlyEqual(name, found))
            return {lvxCodes::tagMisspelt, lvxHints::tagMisspelt(name, found, false)};

    // The element looked for is opened once more: its closing tag is missing.
    if (closingTagMessage || (isClosing(expected) && found == expected.substr(1)))
        return {lvxCodes::closingTagExpected, lvxHints::closingTagExpected(expected, also, found)};
    return {lvxCodes::unexpectedElement, lvxHints::unexpectedElement(expected, also, found)};
}
