#pragma once

#include <cstdint>
#include <string_view>

// The three games a tip file can hold, one row each: what the header, the
// body and the hints need to know of a game. The check of a ticket's inside
// is the one thing a game brings beyond its row (lotto.cpp, toto.cpp,
// star_ticket.cpp).
namespace lvxGames {

// A list of count two-digit numbers from 01 to maxValue, the whole text of
// its element.
struct NumberListShape {
    std::uint32_t count;
    std::uint32_t maxValue;
    const char* element;
};

struct Game {
    int wsArt;                 // the header's code of the game
    const char* name;          // as the hints name it
    const char* tipTag;        // the element that repeats inside a schein
    const char* otherTags[2];  // the further elements of its tickets, or nullptr
    int maxTips;               // tips in one schein
    std::uint32_t maxTnDauer;
    std::uint32_t version;     // the major versionsNr that admits the game
    NumberListShape lists[2];  // its number lists; count 0 where there is none
};

inline constexpr Game games[] = {
    {17, "Lotto", "lottoTipp", {nullptr, nullptr}, 12, 10, 3, {{6, 45, "lottoTipp"}, {0, 0, nullptr}}},
    {28, "Toto", "totoTipp", {"torwetteTipp", nullptr}, 13, 4, 3, {{0, 0, nullptr}, {0, 0, nullptr}}},
    {34, "Zahlen und Sterne", "tipp", {"emTippZahl", "emTippStern"}, 10, 10, 4,
     {{5, 50, "emTippZahl"}, {2, 12, "emTippStern"}}},
};

inline constexpr const Game& lottoGame = games[0];
inline constexpr const Game& totoGame = games[1];
inline constexpr const Game& starGame = games[2];

// The game of a wsArt code; nullptr for a code that names none.
inline const Game* gameOf(int wsArt)
{
    for (const Game& game : games)
        if (game.wsArt == wsArt)
            return &game;
    return nullptr;
}

// Whether an interface version admits any game at all.
inline bool admitsSomeGame(std::uint32_t version)
{
    for (const Game& game : games)
        if (game.version == version)
            return true;
    return false;
}

// The game whose tickets hold an element of this name (opening or closing);
// nullptr for any other name.
inline const Game* gameHolding(std::string_view tagName)
{
    if (!tagName.empty() && tagName[0] == '/')
        tagName.remove_prefix(1);
    for (const Game& game : games) {
        if (tagName == game.tipTag)
            return &game;
        for (const char* other : game.otherTags)
            if (other != nullptr && tagName == other)
                return &game;
    }
    return nullptr;
}

}  // namespace lvxGames
