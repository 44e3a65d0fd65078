#pragma once

// The check of a value that no later check reads, which the check can go on
// after: a value of the header besides the version and wsArt.

#include "content_end.h"
#include "lvx_parser.h"

// Checks the content of element, then reads its closing tag and the tag after
// it. A wrong value is kept, and the check goes on when the element is whole;
// when its closing tag does not follow, what comes next might be read
// wrongly, and the check stops.
template <typename Check>
void lvxParser::judgeValue(std::string_view element, std::string_view closingTag, const Check& check)
{
    bool valueKept = false;
    try {
        judgeContent(element, check);
    } catch (const Failure& failure) {
        if (!collecting() || allBut(failure))
            throw;
        keep(failure);
        valueKept = true;
    }
    try {
        nextTag();
        requireTag(closingTag);
    } catch (const Failure& failure) {
        if (valueKept && !allBut(failure))
            throw CheckStops{};
        throw;
    }
    nextTag();
}
