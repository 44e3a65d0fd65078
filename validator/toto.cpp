#include "error_codes.h"
#include "fast_paths.h"
#include "hints.h"
#include "lvx_parser.h"
#include "content_end.h"
#include "scanner_inline.h"

namespace {

bool isOneOf(char c, const char* set)
{
    for (; *set != '\0'; ++set)
        if (c == *set)
            return true;
    return false;
}

// A toto text: eighteen symbols with a comma between each two, exactly five
// of them dashes, none in the first five places.
constexpr std::size_t places = 18;
constexpr std::size_t length = 2 * places - 1;
constexpr int dashes = 5;

// Whether the text is a correct toto text, judged in one pass without a
// branch per place: nearly every text is, and a wrong one is then judged
// place by place. Five dashes in all, none of them in the first five places,
// never makes a sixth dash the one refused.
bool isCorrectTotoText(std::string_view text)
{
    if (text.size() != length)
        return false;
    unsigned wrong = 0;
    int dashCount = 0;
    for (std::size_t k = 0; k < places; ++k) {
        // Bitwise operators, not logical ones: the symbols are random, and a
        // branch for each would mostly be mispredicted.
        const char c = text[2 * k];
        const unsigned dash = static_cast<unsigned>(c == '-');
        dashCount += static_cast<int>(dash);
        const unsigned symbol = static_cast<unsigned>(c == '1') | static_cast<unsigned>(c == '2') |
                                static_cast<unsigned>(c == 'X') | (dash & static_cast<unsigned>(k >= 5));
        wrong |= symbol ^ 1u;
        if (k + 1 < places)
            wrong |= static_cast<unsigned>(text[2 * k + 1] != ',');
    }
    return wrong == 0 && dashCount == dashes;
}

}  // namespace

// One to thirteen toto tips, then optionally one torwette tip.
int lvxParser::checkTotoTicket()
{
    const int maxTips = lvxGames::totoGame.maxTips;
    torwetteInTicket = false;
    int tips = 0;
    for (; tips < maxTips; ++tips) {
        if (!nextTip("totoTipp", tips))
            break;
        readContent();
        // A correct text, nearly every one, is told in one pass.
        if (!fastPaths::enabled() || !isCorrectTotoText(content))
            judgeTicketContent("totoTipp", [&] { return totoTextFailure(); });
        nextTag("/totoTipp");
        requireTag("/totoTipp");
    }
    // After the thirteenth tip the next tag has not been read yet.
    if (tips == maxTips)
        nextTag("torwetteTipp");
    if (tagIs("torwetteTipp"))
        checkTorwetteTipp();
    return tips;
}

// Eighteen symbols with a comma between each two; exactly five dashes, none of
// them in the first five places.
std::optional<lvxParser::Failure> lvxParser::totoTextFailure() const
{
    const std::size_t size = content.size();
    int dashCount = 0;
    for (std::size_t k = 0; k < places; ++k) {
        const std::size_t p = 2 * k;
        const std::size_t needed = k + 1 < places ? p + 2 : length;
        if (size < needed)
            return contentFailure(size, lvxCodes::totoTooShort, lvxHints::totoTooShort(size));
        if (content[p] == '-')
            ++dashCount;
        const char* allowed = (k < 5 || dashCount > dashes) ? "12X" : "12X-";
        if (!isOneOf(content[p], allowed)) {
            if (content[p] != '-')
                return contentFailure(p, lvxCodes::totoSymbol, lvxHints::totoSymbol(k + 1, content, p));
            if (k < 5)
                return contentFailure(p, lvxCodes::totoDashInFirstFive, lvxHints::totoDashInFirstFive(k + 1));
            return contentFailure(p, lvxCodes::totoTooManyDashes, lvxHints::totoTooManyDashes(k + 1));
        }
        if (k + 1 < places && content[p + 1] != ',')
            return contentFailure(p + 1, lvxCodes::totoSeparator, lvxHints::totoSeparator(k + 1, content, p + 1));
    }
    if (dashCount != dashes)
        return contentFailure(0, lvxCodes::totoTooFewDashes, lvxHints::totoTooFewDashes(dashCount));
    if (size > length)
        return contentFailure(length, lvxCodes::totoTooLong, lvxHints::totoTooLong(content.substr(length)));
    return std::nullopt;
}

// The torwette tip, the ticket's last; its closing tag, and on to the tag
// after it.
void lvxParser::checkTorwetteTipp()
{
    torwetteInTicket = true;
    readContent();
    judgeTicketContent("torwetteTipp", [&] { return torwetteTextFailure(); });
    nextTag("/torwetteTipp");
    requireTag("/torwetteTipp");
    nextTag("/schein");
}

// Five pairs of the symbols 0, 1, 2 and +, separated by commas. A comma
// where a pair's symbol belongs is reported as a wrong symbol; the hint says
// that the pair is short.
std::optional<lvxParser::Failure> lvxParser::torwetteTextFailure() const
{
    static constexpr std::size_t pairs = 5;
    static constexpr std::size_t length = 3 * pairs - 1;
    static constexpr char symbols[] = "012+";
    const std::size_t size = content.size();
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::size_t p = 3 * i;
        const std::size_t needed = i + 1 < pairs ? p + 3 : length;
        if (size < needed)
            return contentFailure(size, lvxCodes::torwetteTooShort, lvxHints::torwetteTooShort(size));
        for (std::size_t k = 0; k < 2; ++k) {
            if (isOneOf(content[p + k], symbols))
                continue;
            if (content[p + k] == ',')
                return contentFailure(p + k, lvxCodes::torwettePairShort, lvxHints::torwettePairShort(i + 1, k));
            return contentFailure(p + k, lvxCodes::torwetteSymbol, lvxHints::torwetteSymbol(i + 1, content, p + k));
        }
        if (i + 1 < pairs && content[p + 2] != ',')
            return contentFailure(p + 2, lvxCodes::torwetteSeparator, lvxHints::torwetteSeparator(i + 1, content, p + 2));
    }
    if (size > length)
        return contentFailure(length, lvxCodes::torwetteTooLong, lvxHints::torwetteTooLong(content.substr(length)));
    return std::nullopt;
}
