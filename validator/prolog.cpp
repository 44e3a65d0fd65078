#include <cstring>

#include "error_codes.h"
#include "hints.h"
#include "lvx_parser.h"
#include "messages.h"

// An optional XML declaration as the very first thing, and comments before the
// root element. A declaration anywhere else stays the current tag and is
// refused as an element by the root check.
void lvxParser::parseProlog()
{
    const bool startsWithTag = peekByte() == '<';
    readTag();
    if (startsWithTag && checkDeclaration()) {
        nextTag();
        return;
    }
    if (isComment())
        nextTag();
}

namespace {

bool holdsAt(std::string_view text, std::size_t offset, const char* piece)
{
    const std::size_t length = std::strlen(piece);
    return text.size() >= offset + length && text.compare(offset, length, piece) == 0;
}

// The piece of text at offset, at most length bytes; empty past its end.
std::string_view pieceAt(std::string_view text, std::size_t offset, std::size_t length = std::string_view::npos)
{
    return offset < text.size() ? text.substr(offset, length) : std::string_view();
}

// The encoding value as written: up to the blank or question mark after it.
std::string_view encodingValue(std::string_view tagText)
{
    const std::string_view rest = pieceAt(tagText, 28, 40);
    return rest.substr(0, rest.find_first_of(" ?"));
}

bool holdsOneOf(std::string_view text, std::size_t offset, std::initializer_list<const char*> pieces)
{
    for (const char* piece : pieces)
        if (holdsAt(text, offset, piece))
            return true;
    return false;
}

}  // namespace

// The declaration is not parsed as general XML: one fixed shape is compared
// piece by piece at fixed offsets of the tag text. A positioned error names the
// column where the expected piece would begin if the tag stood on one line.
bool lvxParser::checkDeclaration() const
{
    if (!holdsAt(tagName, 0, "?xml "))
        return false;
    const auto failureAtOffset = [this](std::size_t offset, const char* code, std::string hint) {
        return failureAt(lvxMessages::content, pieceStart, code, std::move(hint), 1 + static_cast<std::uint32_t>(offset));
    };
    if (!holdsAt(tagName, 5, "version="))
        throw failureAtOffset(5, lvxCodes::declarationVersionMissing, lvxHints::declarationVersionMissing(pieceAt(tagName, 5)));
    if (!holdsOneOf(tagName, 13, {"'1.0'", "\"1.0\""}))
        throw failureAtOffset(13, lvxCodes::declarationVersionValue, lvxHints::declarationVersionValue(pieceAt(tagName, 13)));
    if (holdsAt(tagName, 18, "?") || holdsAt(tagName, 18, " ?"))
        return true;
    // Offset 18 is a separator of any kind, not examined.
    if (!holdsAt(tagName, 19, "encoding="))
        throw failureAtOffset(19, lvxCodes::declarationAttribute, lvxHints::declarationAttribute(pieceAt(tagName, 18)));
    if (!holdsOneOf(tagName, 28, {"'UTF-8'", "\"UTF-8\"", "'utf-8'", "\"utf-8\"", "'ASCII'", "\"ASCII\"",
                                  "'ascii'", "\"ascii\""}))
        throw failureWithoutPlace(lvxMessages::encoding, lvxCodes::unsupportedEncoding,
                         lvxHints::unsupportedEncoding(encodingValue(tagName)));
    const std::size_t questionMark = holdsAt(tagName, 35, " ") ? 36 : 35;
    if (!holdsAt(tagName, questionMark, "?"))
        throw failureAtOffset(questionMark, lvxCodes::declarationEnd, lvxHints::declarationEnd(pieceAt(tagName, questionMark)));
    return true;
}
