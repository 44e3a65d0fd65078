#pragma once

// The check of a content, with a second look at how the content ends when it
// fails: the text after it may tell the cause better than the content alone.

#include "lvx_parser.h"

namespace lvxContent {

inline bool isWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline std::string_view withoutTrailingWhitespace(std::string_view text)
{
    while (!text.empty() && isWhitespace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace lvxContent

// Runs check on the content of element. When it fails, it is run once more
// on the content without its trailing white space: a value that passes then
// is complete, and only the white space, or a tag missing after it, is wrong.
template <typename Check>
void lvxParser::judgeContent(std::string_view element, const Check& check)
{
    try {
        check();
    } catch (Failure& failure) {
        const std::string_view whole = content;
        content = lvxContent::withoutTrailingWhitespace(whole);
        bool completeWithoutBlanks = content.size() < whole.size();
        if (completeWithoutBlanks) {
            try {
                check();
            } catch (const Failure&) {
                completeWithoutBlanks = false;
            }
        }
        content = whole;
        noteContentEnd(failure, element, completeWithoutBlanks);
        throw;
    }
}

// The same for a tip's content, whose check returns its failure instead of
// throwing it. Where the check goes on after a faulty ticket, the failure is
// kept as the ticket's error, unless the ticket has one already, and the
// ticket is read on to its end: no exception for the commonest mistake, so
// that a file with a fault in every ticket costs little more than a correct
// one. Otherwise the failure is thrown.
template <typename FailureOf>
void lvxParser::judgeTicketContent(std::string_view element, const FailureOf& failureOf)
{
    std::optional<Failure> failure = failureOf();
    if (!failure)
        return;
    if (keepFaultyTips)
        noteFaultyTip(element);
    const std::string_view whole = content;
    content = lvxContent::withoutTrailingWhitespace(whole);
    const bool completeWithoutBlanks = content.size() < whole.size() && !failureOf();
    content = whole;
    noteContentEnd(*failure, element, completeWithoutBlanks);
    if (!ticketGoesOn)
        throw std::move(*failure);
    keepForTicket(*failure);
}
