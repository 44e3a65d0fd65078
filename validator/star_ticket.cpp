#include "lvx_parser.h"
#include "scanner_inline.h"

// One to ten tips, each five numbers from 1 to 50 and two star numbers from 1
// to maxStar. The closing tag of a tip goes through expectTag, every other tag
// through requireTag: that decides the message for an unexpected tag.
int lvxParser::checkStarTicket(std::uint32_t maxStar)
{
    const lvxGames::Game& star = lvxGames::starGame;
    const NumberList stars{star.lists[1].count, maxStar, star.lists[1].element};
    for (int tips = 0; tips < star.maxTips; ++tips) {
        if (!nextTip("tipp", tips))
            return tips;
        nextTag("emTippZahl");
        requireTag("emTippZahl");
        readNumberList<5>(star.lists[0]);
        nextTag("/emTippZahl");
        requireTag("/emTippZahl");
        nextTag("emTippStern");
        requireTag("emTippStern");
        readNumberList<2>(stars);
        nextTag("/emTippStern");
        requireTag("/emTippStern");
        nextTag("/tipp");
        expectTag("/tipp");
    }
    nextTag("/schein");
    return star.maxTips;
}
