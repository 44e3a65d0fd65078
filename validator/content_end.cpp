#include "content_end.h"

#include "error_codes.h"
#include "hints.h"
#include "text_places.h"

// A content check that fails where its content ends, or in white space at its
// end, may have been cut short by something other than a wrong value: the end
// of the file, a comment or a CDATA section inside the element, or a missing
// closing tag. Which it is shows only in the text after the content, which is
// looked at once the check has failed, in the checked bytes: a correct file
// pays nothing, and a piece of text crossing the end of the reader's window is
// seen whole.

namespace {

std::size_t skipWhitespace(std::string_view text, std::size_t at)
{
    while (at < text.size() && lvxContent::isWhitespace(text[at]))
        ++at;
    return at;
}

// The tag that begins at text[at] ('<'): its text without the brackets, at
// most 64 bytes of it, and where it ends (past its '>', or npos when it does
// not end).
struct Tag {
    std::string_view text;
    std::size_t end;
};

Tag tagAt(std::string_view text, std::size_t at)
{
    const std::size_t close = text.find('>', at + 1);
    const std::size_t length = (close == std::string_view::npos ? text.size() : close) - at - 1;
    return {text.substr(at + 1, length < 64 ? length : 64),
            close == std::string_view::npos ? std::string_view::npos : close + 1};
}

bool isComment(std::string_view text, std::size_t at, const Tag& tag)
{
    const std::size_t length = tag.end - at - 2;
    return tag.text.substr(0, 3) == "!--" && length >= 3 && text.substr(tag.end - 3, 2) == "--";
}

// The first tag at or after at that is no comment; empty where text stands
// before it or the input ends.
std::string_view firstTagAfter(std::string_view text, std::size_t at)
{
    for (;;) {
        at = skipWhitespace(text, at);
        if (at == text.size() || text[at] != '<')
            return {};
        const Tag tag = tagAt(text, at);
        if (tag.end == std::string_view::npos)
            return {};
        if (!isComment(text, at, tag))
            return tag.text;
        at = tag.end;
    }
}

// Whether the comment at text[at] is followed by text rather than by a tag:
// then it stands inside a content and cuts it in two.
bool commentIsFollowedByText(std::string_view text, std::size_t at)
{
    const Tag tag = tagAt(text, at);
    if (tag.end == std::string_view::npos || !isComment(text, at, tag))
        return false;
    const std::size_t next = skipWhitespace(text, tag.end);
    return next < text.size() && text[next] != '<';
}

}  // namespace

// Called where the content check failed, with the reader just past the
// content: at the '<' that ended it, or at the end of the input.
void lvxParser::noteContentEnd(Failure& failure, std::string_view element, bool completeWithoutBlanks) const
{
    const bool endsAtFault = failure.extraColumns >= content.size();
    if (!completeWithoutBlanks && !endsAtFault)
        return;
    if (file.next() == file.limit()) {
        failure.code = lvxCodes::fileEndsEarly;
        failure.hint = lvxHints::fileEndsInContent(element, content);
        return;
    }
    failure.contentEnd = ContentEnd{std::string(element), std::string(content), offsetHere(), completeWithoutBlanks};
}

// What the text after the content tells: a CDATA section or a comment where
// the value was cut short, or, after a complete value and white space, a tag
// other than the element's closing tag.
void lvxParser::decideContentEnd(Failure& failure, TextPlaces& contentEnds) const
{
    const ContentEnd& end = *failure.contentEnd;
    const std::string_view text = contentEnds.input();
    const std::size_t next = contentEnds.at(end.next).stored;
    if (end.completeWithoutBlanks) {
        const std::string_view tag = firstTagAfter(text, next);
        if (!tag.empty() && tag != "/" + end.element) {
            failure.code = lvxCodes::closingTagExpected;
            failure.hint = lvxHints::closingTagMissing(end.element, end.value, tag);
        }
        return;
    }
    const std::string_view after = text.substr(next);
    if (after.substr(0, 9) == "<![CDATA[") {
        failure.code = lvxCodes::cdataInContent;
        failure.hint = lvxHints::cdataInContent(end.element);
    } else if (after.substr(0, 4) == "<!--" && commentIsFollowedByText(text, next)) {
        failure.code = lvxCodes::commentInContent;
        failure.hint = lvxHints::commentInContent(end.element, end.value);
    }
}

// A NUL byte in a file whose first bytes alternate with 00 is UTF-16 without
// its mark, read as bytes.
void lvxParser::reconsiderNulByte(Error& error)
{
    const std::string_view first = checked.substr(0, 4);
    if (first.size() == 4 && first[0] != '\0' && first[1] == '\0' && first[2] != '\0' && first[3] == '\0') {
        error.code = lvxCodes::utf16OrUtf32;
        error.hint = lvxHints::utf16WithoutMark(first);
    }
}
