#include "diagnostics.h"

#include <optional>

#include "excerpt.h"
#include "lvx_parser.h"
#include "utf8.h"

namespace {

// A place that a hint names at its start, "Zeile L, Spalte C: ", and where
// the hint's own words begin.
struct NamedPlace {
    std::uint32_t line = 0;
    std::uint32_t column = 0;
    std::size_t rest = 0;
};

bool readWord(std::string_view text, std::size_t& at, std::string_view word)
{
    if (text.substr(at, word.size()) != word)
        return false;
    at += word.size();
    return true;
}

bool readNumber(std::string_view text, std::size_t& at, std::uint32_t& number)
{
    const std::size_t start = at;
    std::uint64_t value = 0;
    while (at < text.size() && at - start < 10 && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + static_cast<std::uint64_t>(text[at++] - '0');
    number = static_cast<std::uint32_t>(value);
    return at > start && value <= UINT32_MAX;
}

std::optional<NamedPlace> placeNamedBy(std::string_view hint)
{
    NamedPlace place;
    std::size_t at = 0;
    if (readWord(hint, at, "Zeile ") && readNumber(hint, at, place.line) && readWord(hint, at, ", Spalte ") &&
        readNumber(hint, at, place.column) && readWord(hint, at, ": ")) {
        place.rest = at;
        return place;
    }
    return std::nullopt;
}

// "Die Datei enthält in der Zeile L, Spalte C ..." without its place.
std::string messageWithoutPlace(const lvxParser::Error& error)
{
    std::string message = error.message;
    const std::string place = " in der Zeile " + std::to_string(error.line) + ", Spalte " + std::to_string(error.column);
    const std::size_t at = message.find(place);
    if (error.hasPlace() && at != std::string::npos)
        message.erase(at, place.size());
    return message;
}

// An error where the editor shows it: its offset in the text, if it has a
// place, and its words without the place.
struct Placed {
    std::optional<std::uint64_t> offset;
    std::string message;
};

Placed placeOf(const lvxParser::Error& error, std::string_view text)
{
    Placed placed;
    std::string hint = error.hint;
    const std::optional<NamedPlace> named = placeNamedBy(hint);
    if (error.hasPlace())
        placed.offset = error.offset;
    // A hint names a place where the error has none (the 1001st ticket, a
    // NUL byte): the editor shows it there.
    if (named && (!error.hasPlace() || (named->line == error.line && named->column == error.column))) {
        if (!error.hasPlace() && named->line > 0 && named->column > 0)
            placed.offset = placeOfLineAndColumn(text, named->line, named->column).offset;
        hint.erase(0, named->rest);
    }
    placed.message = hint.empty() ? messageWithoutPlace(error) : hint;
    return placed;
}

// A range ends after a whole character.
std::size_t characterEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && utf8::isContinuation(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

}  // namespace

std::vector<Diagnostic> diagnosticsOf(std::string_view text, PositionEncoding encoding)
{
    lvxParser parser;
    parser.maxErrors = 0;
    parser.parseBytes(text.data(), text.size());
    const std::vector<lvxParser::Error>& errors = parser.errors();
    if (!parser.result().failed())
        return {};

    std::vector<Placed> placed;
    placed.reserve(errors.size());
    for (const lvxParser::Error& error : errors)
        placed.push_back(placeOf(error, text));

    std::vector<Diagnostic> diagnostics;
    diagnostics.reserve(errors.size());
    PositionFinder positions(text, encoding);
    std::uint64_t limit = text.size();  // the place of the next error with one
    std::vector<std::uint64_t> limits(errors.size(), text.size());
    for (std::size_t i = errors.size(); i-- > 0;) {
        limits[i] = limit;
        if (placed[i].offset && *placed[i].offset <= limit)
            limit = *placed[i].offset;
    }
    for (std::size_t i = 0; i < errors.size(); ++i) {
        Diagnostic diagnostic;
        if (const std::optional<std::uint64_t>& offset = placed[i].offset) {
            const std::uint64_t end = faultyPieceEnd(text, *offset, limits[i]);
            diagnostic.range.start = positions.at(static_cast<std::size_t>(*offset));
            diagnostic.range.end = positions.at(characterEnd(text, static_cast<std::size_t>(end)));
        }
        diagnostic.code = errors[i].code;
        diagnostic.message = std::move(placed[i].message);
        diagnostic.fullMessage = errors[i].message;
        diagnostics.push_back(std::move(diagnostic));
    }
    return diagnostics;
}
