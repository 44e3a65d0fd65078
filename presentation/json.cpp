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

namespace {

// The fields of one error, without the braces around them.
std::string jsonErrorFields(const lvxParser::Error& error, const Excerpt& excerpt)
{
    std::string out = "\"message\": " + jsonString(error.message);
    out += ", \"line\": " + std::to_string(error.line);
    out += ", \"column\": " + std::to_string(error.column);
    out += ", \"code\": " + jsonString(error.code);
    out += ", \"hint\": " + jsonString(error.hint);
    if (error.hasPlace())
        out += ", \"excerpt\": " + jsonExcerpt(excerpt);
    return out;
}

}  // namespace

std::string jsonResult(std::string_view label, const Findings& findings, std::string_view checkedBytes)
{
    std::vector<Excerpt> excerpts = excerptsOf(findings, checkedBytes);
    // The first error stands twice, at the top and first in the list.
    const std::string first = findings.ok() ? std::string() : jsonErrorFields(findings.first(), excerpts.front());
    std::string out = "{\"file\": " + jsonString(label);
    if (findings.ok()) {
        out += ", \"ok\": true, \"message\": " + jsonString(successMessage);
        out += ", \"line\": 0, \"column\": 0";
    } else {
        out += ", \"ok\": false, " + first;
    }
    out += ", \"errors\": [";
    for (std::size_t i = 0; i < findings.errors.size(); ++i) {
        out += i == 0 ? "{" + first : ", {" + jsonErrorFields(findings.errors[i], excerpts[i]);
        out += "}";
        excerpts[i] = Excerpt{};  // written: its memory goes back at once
    }
    out += "], \"errorsFound\": " + std::to_string(findings.found);
    out += ", \"checkedToEnd\": ";
    out += findings.checkedToEnd() ? "true" : "false";
    return out + "}";
}
