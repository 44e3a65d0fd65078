#include <cstring>
#include <string_view>

#include "error_codes.h"
#include "lvx_parser.h"
#include "scanner_inline.h"

// Going on after an error. An error in a ticket is kept, and the ticket is
// passed over up to its </schein>, or up to the next <schein> or </qarn>,
// whichever comes first; the joker block likewise up to </joker> or the first
// <schein>. Only there does the check go on, so that a ticket is judged from
// its start, and one mistake gives one error.

// A broken UTF-8 byte anywhere, or a file that grew past the size limit, is
// the only answer there is for the file.
bool lvxParser::allBut(const Failure& failure)
{
    return failure.code == lvxCodes::invalidUtf8 || failure.code == lvxCodes::fileTooLarge;
}

void lvxParser::keep(const Failure& failure)
{
    if (maxErrors == 0 || failures.size() < maxErrors)
        failures.push_back(failure);
    ++found;
}

// A ticket's first error only: the others may follow from it.
void lvxParser::keepForTicket(const Failure& failure)
{
    if (!ticketFailed)
        keep(failure);
    ticketFailed = true;
}

// Whether the current tag begins a comment but is none: its first '>' has no
// "--" before it.
bool lvxParser::isBrokenComment() const
{
    return tagName.substr(0, 3) == "!--" && !isComment();
}

// A broken comment ends at its first '>' like any tag. Where "-->" follows
// on the same line, the writer most likely meant the comment to end there,
// and the search resumes after it, so that a tag written inside the comment
// is not taken for one. Only the reader's current window is looked at.
void lvxParser::passCommentRest()
{
    const char* const from = file.next();
    const char* end = file.limit();
    if (const void* lineEnd = std::memchr(from, '\n', static_cast<std::size_t>(end - from)))
        end = static_cast<const char*>(lineEnd);
    const std::string_view rest(from, static_cast<std::size_t>(end - from));
    const std::size_t close = rest.find("-->");
    if (close != std::string_view::npos)
        file.advance(from + close + 3);
}

// Reads on to the next tag that is one of tags, the current tag first when it
// is the faulty one and was read whole; comments, broken ones too, and every
// other tag are passed over. The tag found is current then. Nothing at the end of the input.
std::optional<std::string_view> lvxParser::skipUntil(std::initializer_list<std::string_view> tags,
                                                     bool currentTagFirst)
{
    const auto isOneOf = [&]() -> std::optional<std::string_view> {
        for (const std::string_view tag : tags)
            if (tagIs(tag))
                return tag;
        return std::nullopt;
    };
    if (currentTagFirst) {
        if (const auto tag = isOneOf())
            return tag;
        if (isBrokenComment())
            passCommentRest();
    }
    for (;;) {
        // On to the next '<', over whatever stands before it.
        for (;;) {
            if (!moreInput())
                return std::nullopt;
            const char* const from = file.next();
            const auto* open = static_cast<const char*>(std::memchr(from, '<', static_cast<std::size_t>(file.limit() - from)));
            file.advance(open != nullptr ? open : file.limit());
            if (open != nullptr)
                break;
        }
        try {
            readTag();
        } catch (const Failure& failure) {
            // A tag that the input ends in, or one that holds a NUL byte: the
            // search goes on from where the reading stopped.
            if (allBut(failure))
                throw;
            continue;
        }
        if (const auto tag = isOneOf())
            return tag;
        if (isBrokenComment())
            passCommentRest();
    }
}

// One ticket, whose <schein> is current; on return the tag after the ticket
// is current: the next <schein>, </qarn>, or whatever follows </schein>.
void lvxParser::checkTicketOrPassItOver()
{
    ticketGoesOn = collecting();
    ticketFailed = false;
    try {
        tipsInTicket = checkTicket();
        expectTag("/schein");
    } catch (const Failure& failure) {
        ticketGoesOn = false;
        if (!collecting() || allBut(failure))
            throw;
        keepForTicket(failure);
        const auto end = skipUntil({"/schein", "schein", "/qarn"}, failure.atCurrentTag);
        if (!end)
            throw CheckStops{};
        if (*end != "/schein")
            return;
    }
    ticketGoesOn = false;
    nextTag("schein");
}

// The joker block, whose <joker> is current; on return its </joker> has been
// read and the tag after it is current, or, after an error, that tag or the
// first <schein>.
void lvxParser::parseJokerOrPassItOver()
{
    try {
        parseJoker();
        expectTag("/joker");
    } catch (const Failure& failure) {
        if (!collecting() || allBut(failure))
            throw;
        keep(failure);
        const auto end = skipUntil({"/joker", "schein"}, failure.atCurrentTag);
        if (!end)
            throw CheckStops{};
        if (*end == "schein")
            return;
    }
    nextTag();
}
