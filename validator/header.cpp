#include "error_codes.h"
#include "hints.h"
#include "lvx_parser.h"
#include "messages.h"
#include "content_end.h"
#include "recovery.h"
#include "scanner_inline.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads an unsigned decimal number at the start of the text the way strtoul
// does: leading white space, an optional sign ('-' negates modulo 2^32),
// digits. A value beyond 32 bits saturates, so it never passes for a small
// one; no digit gives 0.
std::uint32_t readUnsigned(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t digits = i;
    std::uint64_t number = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        if (number <= UINT32_MAX)
            number = number * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (i == digits)
        return 0;
    if (number > UINT32_MAX)
        return UINT32_MAX;
    return negative ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
}

// A byte that may have been meant to separate two filter codes.
bool looksLikeSeparator(char c)
{
    return c == ';' || c == ':' || c == '|' || c == '/' || c == '.' || c == ' ' || c == '\t';
}

// Each game is admitted by the one interface version its row names.
bool versionAdmits(std::uint32_t major, lvxParser::TicketType ticketType)
{
    return lvxGames::gameOf(ticketType)->version == major;
}

}  // namespace

// The root tag and the header, in their fixed order. Returns with the first
// tag after the header current.
void lvxParser::parseHeader()
{
    parseProlog();
    expectTag("qarn");

    nextTag();
    requireTag("versionsNr");
    sawElement("versionsNr");
    readContent();
    readVersion();
    const std::uint64_t versionPlace = pieceStart;
    // Kept for the hint, and only when no rule can admit it.
    const bool knownVersion = lvxGames::admitsSomeGame(versionMajor);
    const std::string unknownVersion = knownVersion ? std::string() : std::string(content);
    nextTag();
    requireTag("/versionsNr");
    nextTag();

    if (tagIs("kundenNr"))
        readNumberElement("/kundenNr", 999999, ValueError::checkGoesOn);
    if (tagIs("spielID"))
        readNumberElement("/spielID", 999999, ValueError::checkGoesOn);

    requireTag("wsArt");
    sawElement("wsArt");
    readContent();
    judgeContent("wsArt", [&] { wsArt = checkWsArt(); });
    // Judged only after the ticket type itself has passed.
    if (!versionAdmits(versionMajor, wsArt)) {
        // Its place, the version, lies before a wrong customer number or game
        // id kept on the way: rather than leave file order, the check stops
        // without it, as it stops after it anyway.
        if (!failures.empty())
            throw CheckStops{};
        if (knownVersion)
            throw failureAt(lvxMessages::content, versionPlace, lvxCodes::versionMismatch,
                   lvxHints::versionMismatch(versionMajor, wsArt));
        throw failureAt(lvxMessages::content, versionPlace, lvxCodes::versionUnknown, lvxHints::versionUnknown(unknownVersion));
    }
    nextTag();
    requireTag("/wsArt");
    nextTag();

    if (tagIs("tnDauer")) {
        sawElement("tnDauer");
        readContent();
        judgeValue("tnDauer", "/tnDauer", [&] { checkTnDauer(); });
    }
    if (tagIs("filter")) {
        sawElement("filter");
        readContent();
        judgeValue("filter", "/filter", [&] { checkFilter(); });
    }
}

// An optional number element whose opening tag is current: its value, its
// closing tag, and on to the next tag.
void lvxParser::readNumberElement(std::string_view closingTag, std::uint32_t maxValue, ValueError onError)
{
    const std::string_view element = closingTag.substr(1);
    sawElement(element);
    readContent();
    const auto check = [&] { checkNumber(maxValue, element); };
    if (onError == ValueError::checkGoesOn) {
        judgeValue(element, closingTag, check);
        return;
    }
    judgeContent(element, check);
    nextTag();
    requireTag(closingTag);
    nextTag();
}

// Never fails: a text without a usable major number is refused by the version
// rule. Nothing after the major number takes part in a rule.
void lvxParser::readVersion()
{
    versionMajor = readUnsigned(content);
}

std::uint32_t lvxParser::checkNumber(std::uint32_t maxValue, std::string_view element,
                                     std::string_view rangeNote) const
{
    const auto range = [&] { return "1 bis " + lvxHints::grouped(maxValue) + std::string(rangeNote); };
    if (content.empty())
        throw contentFailure(0, lvxCodes::valueEmpty, lvxHints::valueEmpty(element, range()));
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (!isDigit(c))
            throw contentFailure(0, lvxCodes::valueNotANumber, lvxHints::valueNotANumber(element, content, i, range()));
        if (value <= maxValue)
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value == 0 || value > maxValue)
        throw contentFailure(0, lvxCodes::valueOutOfRange, lvxHints::valueOutOfRange(element, content, value != 0, range()));
    return static_cast<std::uint32_t>(value);
}

lvxParser::TicketType lvxParser::checkWsArt() const
{
    if (content.size() != 2 || !isDigit(content[0]) || !isDigit(content[1]))
        throw contentFailure(0, lvxCodes::wsArtFormat, lvxHints::wsArtFormat(content));
    const int code = (content[0] - '0') * 10 + (content[1] - '0');
    if (lvxGames::gameOf(code) == nullptr)
        throw contentFailure(0, lvxCodes::wsArtUnknown, lvxHints::wsArtUnknown(content));
    return static_cast<TicketType>(code);
}

void lvxParser::checkTnDauer() const
{
    checkNumber(lvxGames::gameOf(wsArt)->maxTnDauer, "tnDauer", lvxHints::forTicketType(wsArt));
}

// Up to 20 codes of four digits or capital letters, separated by single commas.
void lvxParser::checkFilter() const
{
    static constexpr int maxCodes = 20;
    if (content.empty())
        return;
    std::size_t start = 0;
    for (int codes = 1;; ++codes) {
        std::size_t end = content.find(',', start);
        if (end == std::string_view::npos)
            end = content.size();
        const std::string_view code = content.substr(start, end - start);
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (isDigit(code[i]) || (code[i] >= 'A' && code[i] <= 'Z'))
                continue;
            if (i == 4 && looksLikeSeparator(code[i]))
                throw contentFailure(start, lvxCodes::filterSeparator, lvxHints::filterSeparator(content, start + i));
            throw contentFailure(start, lvxCodes::filterCodeCharacter, lvxHints::filterCodeCharacter(code, i));
        }
        if (code.empty())
            throw contentFailure(start, lvxCodes::filterCodeMissing, lvxHints::filterCodeMissing(whereCodeIsMissing(start)));
        if (code.size() != 4)
            throw contentFailure(start, lvxCodes::filterCodeLength, lvxHints::filterCodeLength(code));
        if (end == content.size())
            return;
        if (codes == maxCodes)
            throw contentFailure(end, lvxCodes::filterTooMany, lvxHints::filterTooMany(maxCodes));
        start = end + 1;
    }
}

// An empty code starts at start: before the first comma, between two, or
// after the last.
lvxHints::MissingFilterCode lvxParser::whereCodeIsMissing(std::size_t start) const
{
    if (start == 0)
        return lvxHints::MissingFilterCode::beforeFirstComma;
    if (start == content.size())
        return lvxHints::MissingFilterCode::afterLastComma;
    return lvxHints::MissingFilterCode::betweenCommas;
}
