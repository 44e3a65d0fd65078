#include "lvx_parser.h"

// The inside of the optional joker block; the body checks its closing tag. An
// error ends the block: the body passes over the rest of it.
void lvxParser::parseJoker()
{
    nextTag();
    requireTag("anzahlJokerProSchein");
    readNumberElement("/anzahlJokerProSchein", 10, ValueError::endsTheBlock);
    if (tagIs("maximaleJokerAnzahl"))
        readNumberElement("/maximaleJokerAnzahl", 10000, ValueError::endsTheBlock);
}
