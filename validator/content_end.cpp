#include "content_end.h"

#include "error_codes.h"
#include "hints.h"

// A content check that fails where its content ends, or in white space at its
// end, may have been cut short by something other than a wrong value: the end
// of the file, a comment or a CDATA section inside the element, or a missing
// closing tag. Which it is shows only in the text after the content. That
// text is read once the check has failed, from the reader rewound, so that a
// correct file pays nothing and a piece of text crossing the end of the
// reader's window is read whole.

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
void lvxParser::decideContentEnd(Failure& failure)
{
    const ContentEnd& end = *failure.contentEnd;
    const std::string next = tagTextAfter(end.next, end.completeWithoutBlanks);
    if (end.completeWithoutBlanks) {
        if (!next.empty() && next != "/" + end.element) {
            failure.code = lvxCodes::closingTagExpected;
            failure.hint = lvxHints::closingTagMissing(end.element, end.value, next);
        }
        return;
    }
    if (next.compare(0, 8, "![CDATA[") == 0) {
        failure.code = lvxCodes::cdataInContent;
        failure.hint = lvxHints::cdataInContent(end.element);
    } else if (next.compare(0, 3, "!--") == 0 && commentIsFollowedByText(end.next)) {
        failure.code = lvxCodes::commentInContent;
        failure.hint = lvxHints::commentInContent(end.element, end.value);
    }
}

// Puts the reader at an offset of the delivered text.
void lvxParser::seekText(std::uint64_t offset)
{
    file.checkUtf8(false);
    file.rewind(0);
    while (file.refill()) {
        const std::uint64_t windowEnd = file.offsetOf(file.limit());
        if (offset < windowEnd) {
            file.advance(file.next() + static_cast<std::size_t>(offset - file.offsetOf(file.next())));
            return;
        }
        file.advance(file.limit());
    }
}

// The text of the tag at offset, without its brackets and at most 64 bytes
// of it; with skipComments the first tag after it that is no comment. Empty
// where no tag stands; where the tag does not end, its start, and with
// skipComments nothing.
std::string lvxParser::tagTextAfter(std::uint64_t offset, bool skipComments)
{
    constexpr std::size_t kept = 64;
    seekText(offset);
    for (;;) {
        while (file.peek() >= 0 && lvxContent::isWhitespace(static_cast<char>(file.peek())))
            file.get();
        if (file.get() != '<')
            return std::string();
        std::string text;
        int c;
        bool comment = true;  // so far the text is a comment's start "!--"
        std::size_t length = 0;
        char last[2] = {0, 0};
        while ((c = file.get()) >= 0 && c != '>') {
            if (length < 3)
                comment = comment && c == "!--"[length];
            if (text.size() < kept)
                text += static_cast<char>(c);
            last[0] = last[1];
            last[1] = static_cast<char>(c);
            ++length;
        }
        if (c < 0)
            return skipComments ? std::string() : text;
        if (!skipComments || !comment || length < 3 || last[0] != '-' || last[1] != '-')
            return text;
    }
}

// Whether the comment at offset is followed by text rather than by a tag:
// then it stands inside a content and cuts it in two.
bool lvxParser::commentIsFollowedByText(std::uint64_t offset)
{
    seekText(offset);
    int c;
    char last[2] = {0, 0};
    while ((c = file.get()) >= 0 && c != '>') {
        last[0] = last[1];
        last[1] = static_cast<char>(c);
    }
    if (c < 0 || last[0] != '-' || last[1] != '-')
        return false;
    while ((c = file.get()) >= 0 && lvxContent::isWhitespace(static_cast<char>(c))) {
    }
    return c >= 0 && c != '<';
}

// A NUL byte in a file whose first bytes alternate with 00 is UTF-16 without
// its mark, read as bytes.
void lvxParser::reconsiderNulByte(Error& error)
{
    const std::string first = file.rawStart(4);
    if (first.size() == 4 && first[0] != '\0' && first[1] == '\0' && first[2] != '\0' && first[3] == '\0') {
        error.code = lvxCodes::utf16OrUtf32;
        error.hint = lvxHints::utf16WithoutMark(first);
    }
}
