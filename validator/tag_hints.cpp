#include <algorithm>

#include "error_codes.h"
#include "hints.h"
#include "lvx_parser.h"

// Why the current tag is not the one expected: the causes that a place in the
// document makes likely first, then a misspelt name, attributes, and any
// other tag. Runs only once the tag has been refused.

namespace {

bool isHeaderElement(std::string_view name)
{
    for (const char* header : {"versionsNr", "kundenNr", "spielID", "wsArt", "tnDauer", "filter"})
        if (name == header)
            return true;
    return false;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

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

}  // namespace

lvxParser::Reason lvxParser::explainTag(std::string_view expected, bool closingTagMessage) const
{
    const std::string_view found = tagName;
    const std::string_view tipTag = wsArt == lotto ? "lottoTipp" : wsArt == toto ? "totoTipp" : "tipp";
    const int maxTips = wsArt == lotto ? 12 : wsArt == toto ? 13 : 10;

    if (found.substr(0, 3) == "!--")
        return {lvxCodes::commentBroken, lvxHints::commentBroken(found)};
    if (expected == "qarn" && found.substr(0, 5) == "?xml ")
        return {lvxCodes::declarationMisplaced, lvxHints::declarationMisplaced()};
    if (expected == "/schein" && found == tipTag) {
        if (wsArt == toto && torwetteInTicket)
            return {lvxCodes::totoAfterTorwette, lvxHints::totoAfterTorwette()};
        return {lvxCodes::tooManyTips, lvxHints::tooManyTips(tipTag, maxTips)};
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
    if (isHeaderElement(found) && (expected == "wsArt" || expected == "schein"))
        return {lvxCodes::headerOrder, lvxHints::headerOrder(expected, found)};

    const bool sameKind = (expected[0] == '/') == (!found.empty() && found[0] == '/');
    if (equalIgnoringCase(expected, found))
        return {lvxCodes::tagMisspelt, lvxHints::tagMisspelt(expected, found, true)};
    if (sameKind && nearlyEqual(expected, found))
        return {lvxCodes::tagMisspelt, lvxHints::tagMisspelt(expected, found, false)};
    if (found.size() > expected.size() && found.substr(0, expected.size()) == expected && isBlank(found[expected.size()]))
        return {lvxCodes::tagWithAttributes, lvxHints::tagWithAttributes(expected, found)};
    if (closingTagMessage)
        return {lvxCodes::closingTagExpected, lvxHints::closingTagExpected(expected, found)};
    return {lvxCodes::unexpectedElement, lvxHints::unexpectedElement(expected, found)};
}
