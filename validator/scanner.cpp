#include <algorithm>
#include <cstring>

#include "error_codes.h"
#include "fast_paths.h"
#include "hints.h"
#include "lvx_parser.h"
#include "messages.h"
#include "scanner_inline.h"

// The scanner works on the reader's window [file.next(), file.limit()): it
// finds the end of a tag or a content eight bytes at a time and goes on in the
// next block only where a piece crosses the end of the window. A tag or
// content that lies whole in the window is not copied: tagName and content
// are views of the window. Places are kept as offsets into the text; lines
// and columns are counted only for an error, over the checked bytes.
//
// The reader leaves CR LF pairs as they are. Between tags both bytes are
// white space; a tag or content that holds a CR goes through collectText,
// which turns the pairs into LF. A place is never the LF of a pair (it is a
// '<', the byte after a '>', a byte that is no white space, or the end), so
// its line and column come out the same counted over the pairs as over the
// text where each pair is one LF.

// The reader's end of input, seen from the check. The reader judges the UTF-8
// structure of each block as it loads it; a broken byte anywhere is the
// answer, and so is a source cut off at the size limit (a file that grew while
// it was read), or a character cut off by the end of the input.
bool lvxParser::fillInput()
{
    if (file.refill()) {
        if (file.utf8Broken())
            throw failureWithoutPlace(lvxMessages::encoding, lvxCodes::invalidUtf8, std::string());
        return true;
    }
    if (file.overLimit())
        throw failureWithoutPlace(lvxMessages::limit, lvxCodes::fileTooLarge, lvxHints::fileTooLarge(0, true));
    if (file.utf8Unfinished())
        throw failureWithoutPlace(lvxMessages::encoding, lvxCodes::invalidUtf8, std::string());
    return false;
}

// Reads the rest of the input for the encoding and the size alone: both are
// judged over the whole file, before anything found in its content.
void lvxParser::finishReading()
{
    while (fillInput())
        file.advance(file.limit());
}

// Steps over a run of white space; the current place is then where it ends.
void lvxParser::skipWhitespace()
{
    while (moreInput()) {
        const char* const to = lvxScan::skipWhitespace(file.next(), file.limit());
        file.advance(to);
        if (to != file.limit())
            break;
    }
    pieceStart = offsetHere();
}

// Sets text to the bytes up to, not including, the next stop byte (or the end
// of the input). A byte 0x00 in it is an encoding error. The reader keeps CR
// LF pairs: a text that holds one is copied into store, and the pairs there
// become LF. So is a text that crosses the end of the window, unless the
// windows lie one after the other in memory: then it is a view across them.
void lvxParser::collectText(std::string& store, std::string_view& text, char stop)
{
    text = {};
    bool copied = false;              // the text so far is in store
    const char* spanStart = nullptr;  // the text so far spans windows in memory from here
    const char* spanEnd = nullptr;
    while (moreInput()) {
        const char* const from = file.next();
        const char* const end = file.limit();
        const char* const to = file.windowMayHoldNul() ? lvxScan::findStop<true, false>(from, end, stop)
                                                       : lvxScan::findStop<false, false>(from, end, stop);
        if (to != end && *to != stop)
            throw failureWithoutPlace(lvxMessages::encoding, lvxCodes::nulByte,
                             lvxHints::nulByte(stop == '>' ? lvxHints::NulIn::tag : lvxHints::NulIn::content),
                             file.offsetOf(to));
        file.advance(to);
        if (!copied && (to != end || file.windowsFollowInMemory())) {
            if (spanStart == nullptr)
                spanStart = from;
            spanEnd = to;
            if (to == end)
                continue;
            text = std::string_view(spanStart, static_cast<std::size_t>(to - spanStart));
            if (!file.keepsCrLf() || text.find('\r') == std::string_view::npos)
                return;
            store.assign(text);
            copied = true;
            break;
        }
        if (copied)
            store.append(from, to);
        else
            store.assign(from, to);
        copied = true;
        if (to != end)
            break;
    }
    if (!copied && spanStart != nullptr) {
        text = std::string_view(spanStart, static_cast<std::size_t>(spanEnd - spanStart));
        if (text.find('\r') == std::string_view::npos)
            return;
        store.assign(text);
        copied = true;
    }
    if (!copied)
        return;
    // Only pairs that the reader has left: collapsing twice would take the
    // CR before a pair's CR too.
    if (file.keepsCrLf())
        store.resize(collapseCrLfPairs(&store[0], store.size()));
    text = store;
}

// A tag that lies whole in the window after its white space is read in one
// step there; any other goes byte run by byte run through the general path,
// which also finds every error.
void lvxParser::readTag()
{
    if (!fastPaths::enabled()) {
        readTagSlowly();
        return;
    }
    const char* const end = file.limit();
    const char* const open = lvxScan::skipWhitespace(file.next(), end);
    file.advance(open);
    if (open != end && *open == '<') {
        const char* const close = lvxScan::findPlainEnd(file, open + 1, end, '>');
        if (close != end && *close == '>') {
            pieceStart = file.offsetOf(open);
            tagName = std::string_view(open + 1, static_cast<std::size_t>(close - open - 1));
            file.advance(close + 1);
            return;
        }
    }
    readTagSlowly();
}

void lvxParser::readTagSlowly()
{
    skipWhitespace();
    if (!moreInput())
        throw failureAt(lvxMessages::unclosedTag, offsetHere(), lvxCodes::fileEndsEarly, lvxHints::fileEndsEarly());
    const char* const first = file.next();
    const std::uint64_t firstPlace = offsetHere();
    if (*first != '<')
        throw failureAt(lvxMessages::notWellFormed, firstPlace, lvxCodes::textOutsideTags,
               lvxHints::textOutsideTags(textFromHere(true)));
    file.advance(first + 1);
    collectText(tagStore, tagName, '>');
    if (!moreInput()) {
        const bool comment = tagName.substr(0, 3) == "!--";
        throw failureAt(lvxMessages::unclosedTag, offsetHere(), comment ? lvxCodes::commentNotClosed : lvxCodes::tagNotClosed,
               comment ? lvxHints::commentNotClosed(tagName) : lvxHints::tagNotClosed(tagName));
    }
    file.advance(file.next() + 1);  // the '>'
}

// The text that stands at the reading position, as far as the window holds
// it, up to the end of its line (and, with uptoTag, to the next tag): enough
// to quote in a hint, and the same whether CR LF pairs are kept or not.
std::string_view lvxParser::textFromHere(bool uptoTag) const
{
    const char* const from = file.next();
    const std::size_t available = static_cast<std::size_t>(file.limit() - from);
    const std::string_view window(from, available < 200 ? available : 200);
    return window.substr(0, window.find_first_of(uptoTag ? "\r\n<" : "\r\n"));
}

// Byte tests rather than string compares: this runs for every tag read.
bool lvxParser::isComment() const
{
    const std::size_t n = tagName.size();
    const char* const t = tagName.data();
    return n >= 3 && t[0] == '!' && t[1] == '-' && t[2] == '-' && t[n - 2] == '-' && t[n - 1] == '-';
}

// Comments come in runs. After the first of a run has been read, the white
// space and the comments that lie whole in the window are stepped over in one
// loop, without being copied into tagName; any other tag, and a comment that
// crosses the end of the window, goes through readTag.
void lvxParser::skipComments()
{
    const char* p = file.next();
    const char* end = file.limit();
    for (;;) {
        p = lvxScan::skipWhitespace(p, end);
        if (p == end) {
            file.advance(p);
            if (!moreInput())
                return;
            p = file.next();
            end = file.limit();
            continue;
        }
        if (end - p < 5 || std::memcmp(p, "<!--", 4) != 0)
            break;
        // The tag ends at its first '>', which cannot lie within "<!--".
        const auto length = static_cast<std::size_t>(end - p - 4);
        const auto* close = static_cast<const char*>(std::memchr(p + 4, '>', length));
        if (close == nullptr || close[-1] != '-' || close[-2] != '-')
            break;
        const void* nul = file.windowMayHoldNul() ? std::memchr(p + 4, '\0', static_cast<std::size_t>(close - p - 4))
                                                  : nullptr;
        if (nul != nullptr)
            throw failureWithoutPlace(lvxMessages::encoding, lvxCodes::nulByte, lvxHints::nulByte(lvxHints::NulIn::tag),
                             file.offsetOf(static_cast<const char*>(nul)));
        p = close + 1;
    }
    file.advance(p);
}

void lvxParser::nextTag()
{
    readTag();
    while (isComment()) {
        if (fastPaths::enabled())
            skipComments();
        readTag();
    }
}
