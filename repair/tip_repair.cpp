#include "tip_repair.h"

#include <cstdint>
#include <cstring>

#include "games.h"

// Each repair here keeps every number and symbol of the tip as it is; what
// is not certain to be so stays untouched:
//
//   - A blank run goes only where it stands between an item and a comma, or
//     between an item and an end of the content. Between two items ("4 5")
//     it could stand for a comma or for nothing (45); next to anything else
//     the content is wrong in a way no repair knows.
//   - A number gets its leading zero only when it is one digit standing
//     whole between commas or the ends of the content: a digit before any
//     other byte could be part of a longer number.
//   - A list is sorted only when it is right in all but the order, after the
//     two repairs above: as many numbers as the list takes, each two digits,
//     in range and none twice. A number list is a set; its order is only
//     how it is written.

namespace {

// What the items of a tip are made of, and for a number list its shape.
struct TipShape {
    const char* itemBytes;
    const lvxGames::NumberListShape* list;  // nullptr for a toto or torwette text
};

std::optional<TipShape> shapeOf(std::string_view element)
{
    for (const lvxGames::Game& game : lvxGames::games)
        for (const lvxGames::NumberListShape& list : game.lists)
            if (list.element != nullptr && element == list.element)
                return TipShape{"0123456789", &list};
    // The symbols that toto.cpp allows in each text.
    if (element == lvxGames::totoGame.tipTag)
        return TipShape{"12X-", nullptr};
    if (element == lvxGames::totoGame.otherTags[0])
        return TipShape{"012+", nullptr};
    return std::nullopt;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of the content counts as -1.
bool isItemByte(int c, const char* itemBytes)
{
    return c > 0 && std::strchr(itemBytes, c) != nullptr;
}

bool isEdge(int c)
{
    return c < 0 || c == ',';
}

// A text taken from the content, with the content's offset of each byte.
struct Piece {
    std::string text;
    std::vector<std::size_t> origin;

    void append(char c, std::size_t from)
    {
        text += c;
        origin.push_back(from);
    }
};

// The content without the blank runs that stand between an item and a comma
// or an end; each run removed is a fault put right.
Piece withoutBlanks(std::string_view content, const char* itemBytes, std::vector<RepairedFault>& faults)
{
    Piece piece;
    const auto byteAt = [&](std::size_t i) { return i < content.size() ? static_cast<unsigned char>(content[i]) : -1; };
    for (std::size_t i = 0; i < content.size();) {
        if (!isBlank(content[i])) {
            piece.append(content[i], i);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < content.size() && isBlank(content[end]))
            ++end;
        const int before = i > 0 ? byteAt(i - 1) : -1;
        const int after = byteAt(end);
        const bool removable = (isEdge(before) && isItemByte(after, itemBytes)) ||
                               (isItemByte(before, itemBytes) && isEdge(after));
        if (removable)
            faults.push_back({RepairKind::blanks, i, end});
        else
            for (std::size_t k = i; k < end; ++k)
                piece.append(content[k], k);
        i = end;
    }
    return piece;
}

// Every item of one digit from 1 to 9, between commas or the ends, gets its
// leading zero. (0 alone is no number: 00 would be out of range.) Its fault
// joins the blank runs' in file order.
Piece withLeadingZeros(const Piece& piece, std::vector<RepairedFault>& faults)
{
    std::vector<RepairedFault> blankRuns;
    blankRuns.swap(faults);
    std::size_t runsTaken = 0;
    Piece out;
    const std::string& text = piece.text;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ',')
            continue;
        if (i - start == 1 && text[start] >= '1' && text[start] <= '9') {
            const std::size_t digit = piece.origin[start];
            for (; runsTaken < blankRuns.size() && blankRuns[runsTaken].begin < digit; ++runsTaken)
                faults.push_back(blankRuns[runsTaken]);
            faults.push_back({RepairKind::leadingZero, digit, digit + 1});
            out.append('0', digit);
        }
        for (std::size_t k = start; k <= i && k < text.size(); ++k)
            out.append(text[k], piece.origin[k]);
        start = i + 1;
    }
    for (; runsTaken < blankRuns.size(); ++runsTaken)
        faults.push_back(blankRuns[runsTaken]);
    return out;
}

// The list sorted, where it is right in all but the order of its numbers;
// nothing for any other text. Each number from 1 to 99 is a bit: a bit set
// twice is a number twice, and the bits read upwards are the sorted list.
std::optional<std::string> sortedList(const std::string& text, const lvxGames::NumberListShape& list)
{
    const std::size_t length = 3 * static_cast<std::size_t>(list.count) - 1;
    if (text.size() != length)
        return std::nullopt;
    std::uint64_t seen[2] = {0, 0};
    bool ascending = true;
    unsigned previous = 0;
    for (std::size_t p = 0; p < length; p += 3) {
        const char first = text[p];
        const char second = text[p + 1];
        if (first < '0' || first > '9' || second < '0' || second > '9' || (p + 2 < length && text[p + 2] != ','))
            return std::nullopt;
        const unsigned value = static_cast<unsigned>(first - '0') * 10 + static_cast<unsigned>(second - '0');
        const std::uint64_t bit = std::uint64_t{1} << (value % 64);
        if (value < 1 || value > list.maxValue || (seen[value / 64] & bit) != 0)
            return std::nullopt;
        seen[value / 64] |= bit;
        ascending = ascending && value > previous;
        previous = value;
    }
    if (ascending)
        return std::nullopt;
    std::string sorted;
    for (unsigned value = 1; value <= list.maxValue; ++value) {
        if ((seen[value / 64] & (std::uint64_t{1} << (value % 64))) == 0)
            continue;
        sorted += sorted.empty() ? "" : ",";
        sorted += static_cast<char>('0' + value / 10);
        sorted += static_cast<char>('0' + value % 10);
    }
    return sorted;
}

}  // namespace

std::optional<TipRepair> repairTip(std::string_view element, std::string_view content)
{
    const std::optional<TipShape> shape = shapeOf(element);
    if (!shape)
        return std::nullopt;
    TipRepair repair;
    Piece piece = withoutBlanks(content, shape->itemBytes, repair.faults);
    if (shape->list != nullptr) {
        piece = withLeadingZeros(piece, repair.faults);
        if (std::optional<std::string> sorted = sortedList(piece.text, *shape->list)) {
            repair.faults.push_back({RepairKind::sorted, piece.origin.front(), piece.origin.back() + 1});
            piece.text = std::move(*sorted);
        }
    }
    if (repair.faults.empty())
        return std::nullopt;
    repair.content = std::move(piece.text);
    return repair;
}
