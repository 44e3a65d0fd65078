#include "error_codes.h"
#include "hints.h"
#include "lvx_parser.h"
#include "messages.h"
#include "scanner_inline.h"

// The joker block, the tickets, the closing root tag, and nothing but white
// space after it. Returns only when the file is correct.
void lvxParser::parseBody()
{
    if (tagIs("joker")) {
        sawElement("joker");
        parseJokerOrPassItOver();
    }
    expectTag("schein");
    // A faulty ticket counts as well, for the limit and for the one ticket
    // a file must hold.
    for (unsigned tickets = 0;; ++tickets) {
        // The 1001st ticket is refused as soon as its opening tag is read.
        if (tickets == maxTickets)
            throw failureWithoutPlace(lvxMessages::limit, lvxCodes::tooManyTickets, lvxHints::tooManyTickets(), pieceStart);
        checkTicketOrPassItOver();
        if (!tagIs("schein"))
            break;
    }
    expectTag("/qarn");
    skipWhitespace();
    const int next = peekByte();
    if (next < 0)
        return;
    throw failureAt(next == '<' ? lvxMessages::element : lvxMessages::unclosedTag, pieceStart, lvxCodes::contentAfterRoot,
           lvxHints::contentAfterRoot(textFromHere(false)));
}

// The header admits no ticket type besides these three. Returns the number
// of tips read.
int lvxParser::checkTicket()
{
    switch (wsArt) {
    case lotto:
        return checkLottoTicket();
    case toto:
        return checkTotoTicket();
    case numberAndStar:
        break;
    }
    return checkStarTicket(lvxGames::starGame.lists[1].maxValue);
}
