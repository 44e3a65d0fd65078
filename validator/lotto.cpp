#include <cassert>

#include "error_codes.h"
#include "fast_paths.h"
#include "hints.h"
#include "lvx_parser.h"
#include "content_end.h"
#include "scanner_inline.h"

namespace {

// The byte at an offset of the text, or -1 past its end: the end counts as a
// byte that is neither a digit nor a comma.
int byteAt(std::string_view text, std::size_t offset)
{
    return offset < text.size() ? static_cast<unsigned char>(text[offset]) : -1;
}

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

// Whether the count numbers at text form a correct list, judged in one pass
// without a branch per test: nearly every list is, and a wrong one is then
// judged test by test. For two digits the order of the numbers is the order
// of their two bytes taken as one number, the first byte high; so the list
// ascends above 00 when these keys do, and it stays within maxValue (below
// 100) when its last key does.
template <std::uint32_t count>
bool isCorrectList(const char* text, std::uint32_t maxValue)
{
    unsigned wrong = 0;
    unsigned previousKey = '0' << 8 | '0';
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned first = static_cast<unsigned char>(text[3 * i]);
        const unsigned second = static_cast<unsigned char>(text[3 * i + 1]);
        const unsigned key = first << 8 | second;
        wrong |= static_cast<unsigned>(first - '0' > 9) | static_cast<unsigned>(second - '0' > 9) |
                 static_cast<unsigned>(key <= previousKey);
        if (i + 1 < count)
            wrong |= static_cast<unsigned>(text[3 * i + 2] != ',');
        previousKey = key;
    }
    const unsigned maxKey = ('0' + maxValue / 10) << 8 | ('0' + maxValue % 10);
    return (wrong | static_cast<unsigned>(previousKey > maxKey)) == 0;
}

// White space, and the spaces that cannot be told from a blank when read:
// the non-breaking space U+00A0 (C2 A0) and the narrow one U+202F (E2 80 AF).
bool isBlank(std::string_view text, std::size_t offset)
{
    const std::string_view rest = text.substr(offset);
    if (rest.empty())
        return false;
    const char c = rest[0];
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || rest.substr(0, 2) == "\xC2\xA0" ||
           rest.substr(0, 3) == "\xE2\x80\xAF";
}

}  // namespace

// A list of count two-digit numbers, separated by single commas, strictly
// ascending, each from 1 to maxValue. The tests of each number run in a fixed
// order, and that order decides the offset that is reported; the hint names
// the cause, which a later test may tell better (a 7 before a comma is too
// large for its first digit, but it is one digit short).
std::optional<lvxParser::Failure> lvxParser::numberListFailure(const NumberList& list) const
{
    const std::uint32_t count = list.count;
    const std::uint32_t maxValue = list.maxValue;
    assert(count >= 1 && maxValue < 100);
    std::uint32_t previous = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t p = 3 * static_cast<std::size_t>(i);
        const int first = byteAt(content, p);
        if (!isDigit(first))
            return whereDigitExpected(list, p, i);
        if (static_cast<std::uint32_t>(first - '0') > maxValue / 10)
            return firstDigitTooLarge(list, p);
        if (!isDigit(byteAt(content, p + 1)))
            return whereSecondDigitExpected(list, p, i);
        if (i + 1 < count && byteAt(content, p + 2) != ',')
            return whereCommaExpected(list, p, i);
        const auto value = static_cast<std::uint32_t>((first - '0') * 10 + (byteAt(content, p + 1) - '0'));
        const std::string_view number = content.substr(p, 2);
        if (value < 1)
            return contentFailure(p, lvxCodes::numberZero, lvxHints::numberZero(list, number));
        if (value > maxValue)
            return contentFailure(p, lvxCodes::numberTooLarge, lvxHints::numberTooLarge(list, number));
        if (i > 0 && value <= previous) {
            const std::string_view before = content.substr(p - 3, 2);
            if (value == previous)
                return contentFailure(p, lvxCodes::numberRepeated, lvxHints::numberRepeated(number));
            return contentFailure(p, lvxCodes::numbersNotAscending, lvxHints::numbersNotAscending(number, before));
        }
        previous = value;
    }
    const std::size_t length = 3 * static_cast<std::size_t>(count) - 1;
    if (content.size() > length)
        return afterLastNumber(list, length);
    return std::nullopt;
}

// Where a digit belongs: the end of the text (numbers are missing), white
// space, or any other byte.
lvxParser::Failure lvxParser::whereDigitExpected(const NumberList& list, std::size_t offset, std::uint32_t complete) const
{
    const int c = byteAt(content, offset);
    if (c < 0)
        return contentFailure(offset, lvxCodes::tooFewNumbers, lvxHints::tooFewNumbers(list, complete));
    if (isBlank(content, offset))
        return contentFailure(offset, lvxCodes::blankInList, lvxHints::blankInList(content, offset));
    return contentFailure(offset, lvxCodes::notANumber, lvxHints::notANumber(content, offset));
}

// The first digit at p is larger than any number of the list may begin
// with. Reported there; but before a comma or the end it is a number of one
// digit, and only before a second digit is it a number too large.
lvxParser::Failure lvxParser::firstDigitTooLarge(const NumberList& list, std::size_t p) const
{
    const int second = byteAt(content, p + 1);
    if (second == ',' || second < 0)
        return contentFailure(p, lvxCodes::oneDigitNumber, lvxHints::oneDigitNumber(content[p]));
    if (isDigit(second))
        return contentFailure(p, lvxCodes::numberTooLarge, lvxHints::numberTooLarge(list, content.substr(p, 2)));
    return contentFailure(p, lvxCodes::notANumber, lvxHints::notATwoDigitNumber(list, content.substr(p, 2)));
}

// The number i at p has a first digit and no second one: a number of one
// digit before a comma or the end (0 is no number at all), else whatever
// stands there.
lvxParser::Failure lvxParser::whereSecondDigitExpected(const NumberList& list, std::size_t p, std::uint32_t i) const
{
    const int second = byteAt(content, p + 1);
    if (second == ',' || second < 0) {
        const std::size_t offset = second == ',' ? p : p + 1;
        if (content[p] == '0')
            return contentFailure(offset, lvxCodes::numberZero, lvxHints::numberZero(list, content.substr(p, 1)));
        return contentFailure(offset, lvxCodes::oneDigitNumber, lvxHints::oneDigitNumber(content[p]));
    }
    return whereDigitExpected(list, p + 1, i);
}

// Where a comma belongs after number i, which starts at p.
lvxParser::Failure lvxParser::whereCommaExpected(const NumberList& list, std::size_t p, std::uint32_t i) const
{
    const std::size_t offset = p + 2;
    const int c = byteAt(content, offset);
    const std::string_view number = content.substr(p, 2);
    if (c < 0)
        return contentFailure(offset, lvxCodes::tooFewNumbers, lvxHints::tooFewNumbers(list, i + 1));
    if (isDigit(c))
        return contentFailure(offset, lvxCodes::numberTooLong, lvxHints::numberTooLong(number, static_cast<char>(c)));
    if (isBlank(content, offset))
        return contentFailure(offset, lvxCodes::blankInList, lvxHints::blankInList(content, offset));
    return contentFailure(offset, lvxCodes::separatorNotComma, lvxHints::separatorNotComma(number, content, offset));
}

// The text goes on after the last number.
lvxParser::Failure lvxParser::afterLastNumber(const NumberList& list, std::size_t length) const
{
    const std::string_view rest = content.substr(length);
    if (rest.size() > 1 && rest[0] == ',' && isDigit(static_cast<unsigned char>(rest[1])))
        return contentFailure(length, lvxCodes::tooManyNumbers, lvxHints::tooManyNumbers(list));
    if (isBlank(content, length))
        return contentFailure(length, lvxCodes::blankInList, lvxHints::blankInList(content, length));
    return contentFailure(length, lvxCodes::textAfterNumbers, lvxHints::textAfterNumbers(list, rest));
}

// The content of a number list, and its check. A correct list at the start of
// the window with a '<' after it holds neither '<' nor a NUL byte, so it is
// the whole content: taken without looking for its end.
template <std::uint32_t count>
void lvxParser::readNumberList(const NumberList& list)
{
    assert(list.count == count);
    constexpr std::size_t length = 3 * count - 1;
    const char* const from = file.next();
    if (fastPaths::enabled() && static_cast<std::size_t>(file.limit() - from) > length && from[length] == '<' &&
        isCorrectList<count>(from, list.maxValue)) {
        pieceStart = file.offsetOf(from);
        content = std::string_view(from, length);
        file.advance(from + length);
        return;
    }
    readContent();
    judgeTicketContent(list.element, [&] { return numberListFailure(list); });
}

template void lvxParser::readNumberList<2>(const NumberList&);
template void lvxParser::readNumberList<5>(const NumberList&);

// One to twelve lotto tips of six numbers from 1 to 45. A thirteenth tip is
// left current for the body, which refuses it where it expects /schein.
int lvxParser::checkLottoTicket()
{
    const lvxGames::Game& lotto = lvxGames::lottoGame;
    for (int tips = 0; tips < lotto.maxTips; ++tips) {
        if (!nextTip("lottoTipp", tips))
            return tips;
        readNumberList<6>(lotto.lists[0]);
        nextTag("/lottoTipp");
        requireTag("/lottoTipp");
    }
    nextTag("/schein");
    return lotto.maxTips;
}
