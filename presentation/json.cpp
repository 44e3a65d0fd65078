#include "json.h"

#include <cstdio>

#include "excerpt.h"
#include "readable_excerpt.h"
#include "result_texts.h"
#include "utf8.h"

std::string jsonString(std::string_view bytes)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const utf8::Sequence sequence = utf8::sequenceAt(bytes, i);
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

std::string jsonExcerpt(const Excerpt& excerpt)
{
    const ReadableExcerpt parts = readableExcerpt(excerpt);
    std::string out = "{\"startLine\": " + std::to_string(excerpt.startLine);
    out += ", \"endLine\": " + std::to_string(excerpt.endLine);
    out += ", \"textBefore\": " + jsonString(parts.before);
    out += ", \"errorText\": " + jsonString(parts.piece);
    out += ", \"textAfter\": " + jsonString(parts.after);
    return out + "}";
}

std::string jsonResult(std::string_view label, const lvxParser::Error& result, std::string_view checkedBytes)
{
    std::string out = "{\"file\": " + jsonString(label);
    out += ", \"ok\": ";
    out += result.failed() ? "false" : "true";
    out += ", \"message\": " + jsonString(result.failed() ? result.message : std::string(successMessage));
    out += ", \"line\": " + std::to_string(result.line);
    out += ", \"column\": " + std::to_string(result.column);
    if (result.failed()) {
        out += ", \"code\": " + jsonString(result.code);
        out += ", \"hint\": " + jsonString(result.hint);
    }
    if (result.hasPlace())
        out += ", \"excerpt\": " + jsonExcerpt(cutExcerpt(checkedBytes, {result.offset, result.line}));
    return out + "}";
}
