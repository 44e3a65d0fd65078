/*
 * Turns bytes and error excerpts into JSON text: jsonString escapes byte by byte but copies
 * well-formed multi-byte UTF-8 unchanged, and jsonExcerpt builds one object from the excerpt's
 * line numbers and its three decoded pieces.
 */
#include "json.h"

#include <cstdio>

#include "error_excerpt.h"
#include "result_display.h"
#include "utf8.h"

std::string jsonString(const std::string& bytes)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const utf8::Sequence sequence = utf8::sequenceAt(bytes, i);
        // A malformed byte becomes one U+FFFD, and only that byte is skipped, so the next byte is
        // tried as the start of a new sequence.
        if (!sequence.well) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (sequence.length > 1) {
            out.append(bytes, i, sequence.length);
            i += sequence.length;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string jsonExcerpt(const ErrorExcerpt& excerpt)
{
    const ExcerptPieces pieces = excerptPiecesAsUtf8(excerpt);
    std::string out = "{\"startLine\": " + std::to_string(excerpt.startLine);
    out += ", \"endLine\": " + std::to_string(excerpt.endLine);
    out += ", \"textBefore\": " + jsonString(pieces.before);
    out += ", \"errorText\": " + jsonString(pieces.faulty);
    out += ", \"textAfter\": " + jsonString(pieces.after);
    return out + "}";
}
