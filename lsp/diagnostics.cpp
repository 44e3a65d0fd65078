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

// The place a hint names at its start, where it is the error's own place or
// the error has none (the 1001st ticket, a NUL byte).
std::optional<NamedPlace> ownPlaceNamedBy(const lvxParser::Error& error)
{
    const std::optional<NamedPlace> named = placeNamedBy(error.hint);
    if (named && error.hasPlace() && (named->line != error.line || named->column != error.column))
        return std::nullopt;
    return named;
}

// Where an error lies in the text, if anywhere: its own place, or the one
// its hint names.
std::optional<std::uint64_t> offsetOf(const lvxParser::Error& error, std::string_view text)
{
    if (error.hasPlace())
        return error.offset;
    const std::optional<NamedPlace> named = ownPlaceNamedBy(error);
    if (named && named->line > 0 && named->column > 0)
        return placeOfLineAndColumn(text, named->line, named->column).offset;
    return std::nullopt;
}

// A range ends after a whole character.
std::size_t characterEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && utf8::isContinuation(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// Where each error's piece ends at the latest: where the next error with a
// place begins, so that pieces never overlap, as in the excerpts of a list.
std::vector<std::uint64_t> pieceLimits(const std::vector<std::optional<std::uint64_t>>& offsets, std::uint64_t end)
{
    std::vector<std::uint64_t> limits(offsets.size(), end);
    std::uint64_t limit = end;
    for (std::size_t i = offsets.size(); i-- > 0;) {
        limits[i] = limit;
        if (offsets[i] && *offsets[i] <= limit)
            limit = *offsets[i];
    }
    return limits;
}

}  // namespace

std::string shownMessage(const lvxParser::Error& error)
{
    std::string hint = error.hint;
    if (const std::optional<NamedPlace> named = ownPlaceNamedBy(error))
        hint.erase(0, named->rest);
    return hint.empty() ? messageWithoutPlace(error) : hint;
}

std::vector<Diagnostic> diagnosticsOf(std::string_view text, PositionEncoding encoding)
{
    lvxParser parser;
    parser.maxErrors = 0;
    parser.parseBytes(text.data(), text.size());
    if (!parser.result().failed())
        return {};
    const std::vector<lvxParser::Error>& errors = parser.errors();
    std::vector<std::optional<std::uint64_t>> offsets;
    for (const lvxParser::Error& error : errors)
        offsets.push_back(offsetOf(error, text));
    const std::vector<std::uint64_t> limits = pieceLimits(offsets, text.size());

    std::vector<Diagnostic> diagnostics;
    const FaultyPieces pieces(text);
    PositionFinder positions(text, encoding);
    for (std::size_t i = 0; i < errors.size(); ++i) {
        Diagnostic diagnostic;
        if (const std::optional<std::uint64_t>& offset = offsets[i]) {
            const std::uint64_t end = pieces.endOf(*offset, limits[i]);
            diagnostic.range.start = positions.at(static_cast<std::size_t>(*offset));
            diagnostic.range.end = positions.at(characterEnd(text, static_cast<std::size_t>(end)));
        }
        diagnostic.code = errors[i].code;
        diagnostic.message = shownMessage(errors[i]);
        diagnostic.fullMessage = errors[i].message;
        diagnostic.offset = offsets[i];
        diagnostics.push_back(std::move(diagnostic));
    }
    return diagnostics;
}
