#include "json.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "excerpt.h"
#include "readable_excerpt.h"
#include "result_texts.h"
#include "utf8.h"

// Everything is appended to one string as it goes: a file with a thousand
// errors writes a thousand excerpts, and temporaries for each field would
// cost more than the check.

namespace {

// Printable ASCII that JSON takes as it is.
bool plainAscii(unsigned char c)
{
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

void appendEscaped(std::string& out, unsigned char c)
{
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default: {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        out += escape;
    }
    }
}

// What a byte that is no part of a well-formed character becomes.
enum class IllFormed {
    escapeEachByte,       // "\ufffd" for each byte: a name, a message
    replaceEachSequence,  // U+FFFD for each longest start, as a reader's text shows it
};

// Whether any of the eight bytes in word needs more than copying: a control
// character, '"', '\\', DEL or a byte of a longer character.
bool needsCare(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto zeroIn = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
    const std::uint64_t control = (word - ones * 0x20) & ~word & highs;  // below 0x20
    const std::uint64_t fromDel = ((word & ~highs) + ones * 0x01) & highs;  // 0x7F, with the high bit below
    return ((control | fromDel | word | zeroIn(word ^ (ones * '"')) | zeroIn(word ^ (ones * '\\'))) & highs) != 0;
}

// The end of the run of plain characters from i on: eight bytes at a time
// where it can.
std::size_t plainRunEnd(std::string_view bytes, std::size_t i)
{
    while (i + 8 <= bytes.size()) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if (needsCare(word))
            break;
        i += 8;
    }
    while (i < bytes.size() && plainAscii(static_cast<unsigned char>(bytes[i])))
        ++i;
    return i;
}

// The bytes as the inside of a JSON string literal, appended to out.
void appendJsonText(std::string& out, std::string_view bytes, IllFormed illFormed)
{
    for (std::size_t i = 0; i < bytes.size();) {
        // A run of plain characters at once: most of any text.
        const std::size_t run = plainRunEnd(bytes, i);
        out.append(bytes, i, run - i);
        i = run;
        if (i == bytes.size())
            break;
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            appendEscaped(out, c);
            ++i;
            continue;
        }
        const utf8::Sequence sequence = utf8::sequenceAt(bytes, i);
        if (sequence.well) {
            out.append(bytes, i, sequence.length);
            i += sequence.length;
        } else if (illFormed == IllFormed::escapeEachByte) {
            out += "\\ufffd";
            ++i;
        } else {
            out += "\xEF\xBF\xBD";
            i += sequence.length;
        }
    }
}

void appendJsonString(std::string& out, std::string_view bytes, IllFormed illFormed = IllFormed::escapeEachByte)
{
    out += '"';
    appendJsonText(out, bytes, illFormed);
    out += '"';
}

void appendNumber(std::string& out, const char* name, std::uint64_t value)
{
    out += ", \"";
    out += name;
    out += "\": ";
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

// The excerpt's three parts as the reader's text gives them (see
// readable_excerpt.h), written from the excerpt without copying it first.
void appendExcerpt(std::string& out, const Excerpt& excerpt)
{
    const std::string_view text = excerpt.text;
    const std::size_t start = characterStart(text, excerpt.pieceStart);
    const std::string_view piece = text.substr(start, excerpt.pieceEnd - start);
    out += "{\"startLine\": ";
    out += std::to_string(excerpt.startLine);
    appendNumber(out, "endLine", excerpt.endLine);
    out += ", \"textBefore\": ";
    appendJsonString(out, text.substr(0, start), IllFormed::replaceEachSequence);
    out += ", \"errorText\": \"";
    appendJsonText(out, piece, IllFormed::replaceEachSequence);
    if (excerpt.pieceCut)
        out += piece.empty() || piece.back() != '\r' ? "\\n..." : "...";
    else if (piece.empty())
        out += endOfInputMark;
    out += "\", \"textAfter\": ";
    appendJsonString(out, text.substr(excerpt.pieceEnd), IllFormed::replaceEachSequence);
    out += '}';
}

// The fields of one error, without the braces around them.
void appendErrorFields(std::string& out, const lvxParser::Error& error, const Excerpt& excerpt)
{
    out += "\"message\": ";
    appendJsonString(out, error.message);
    appendNumber(out, "line", error.line);
    appendNumber(out, "column", error.column);
    out += ", \"code\": ";
    appendJsonString(out, error.code);
    out += ", \"hint\": ";
    appendJsonString(out, error.hint);
    if (error.hasPlace()) {
        out += ", \"excerpt\": ";
        appendExcerpt(out, excerpt);
    }
}

}  // namespace

std::string jsonString(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + 2);
    appendJsonString(out, bytes);
    return out;
}

void writeJsonResult(std::string_view label, const Findings& findings, std::string_view checkedBytes,
                     const std::function<void(std::string_view)>& write)
{
    constexpr std::size_t piece = 64 * 1024;  // handed on once it holds this much
    std::string out = "{\"file\": ";
    appendJsonString(out, label);
    if (findings.ok()) {
        out += ", \"ok\": true, \"message\": ";
        appendJsonString(out, successMessage);
        out += ", \"line\": 0, \"column\": 0, \"errors\": [";
    }
    // The first error stands twice, at the top and first in the list; each
    // excerpt is written as it is cut.
    forEachExcerpt(findings, checkedBytes, [&](std::size_t i, const Excerpt& excerpt) {
        if (i == 0) {
            out += ", \"ok\": false, ";
            const std::size_t from = out.size();
            appendErrorFields(out, findings.errors[i], excerpt);
            const std::string first = out.substr(from);
            out += ", \"errors\": [{";
            out += first;
        } else {
            out += ", {";
            appendErrorFields(out, findings.errors[i], excerpt);
        }
        out += '}';
        if (out.size() >= piece) {
            write(out);
            out.clear();
        }
    });
    out += ']';
    appendNumber(out, "errorsFound", findings.found);
    out += ", \"checkedToEnd\": ";
    out += findings.checkedToEnd() ? "true" : "false";
    out += '}';
    write(out);
}

std::string jsonResult(std::string_view label, const Findings& findings, std::string_view checkedBytes)
{
    std::string result;
    writeJsonResult(label, findings, checkedBytes, [&](std::string_view piece) { result += piece; });
    return result;
}
