#include "lvx_parser.h"

#include <cassert>

#include "error_codes.h"
#include "hints.h"
#include "messages.h"
#include "text_places.h"

lvxParser::Error lvxParser::positionError(const char* text, std::uint32_t line, std::uint32_t column)
{
    std::string message = lvxMessages::positionPrefix;
    message += " Zeile ";
    message += std::to_string(line);
    message += ", Spalte ";
    message += std::to_string(column);
    message += ' ';
    message += text;
    return Error(std::move(message), line, column);
}

// A failure found before the document is read: stored as it is, without a place.
lvxParser::Error lvxParser::refusal(const char* text, const char* code, std::string hint)
{
    Error error(text);
    error.code = code;
    error.hint = std::move(hint);
    return error;
}

lvxParser::Error lvxParser::unreadableFile()
{
    return refusal(lvxMessages::open, lvxCodes::fileNotReadable, lvxHints::fileNotReadable());
}

lvxParser::Failure lvxParser::failureAt(const char* text, std::uint64_t offset, const char* code, std::string hint,
                                        std::uint32_t extraColumns) const
{
    Failure failure{text, code, std::move(hint)};
    failure.placed = true;
    failure.offset = offset;
    failure.extraColumns = extraColumns;
    return failure;
}

// Value checks report at the first byte of the content plus an offset into it,
// always on the line where the content starts.
lvxParser::Failure lvxParser::contentFailure(std::size_t offset, const char* code, std::string hint) const
{
    return failureAt(lvxMessages::content, pieceStart, code, std::move(hint), static_cast<std::uint32_t>(offset));
}

lvxParser::Failure lvxParser::failureWithoutPlace(const char* text, const char* code, std::string hint) const
{
    return Failure{text, code, std::move(hint)};
}

lvxParser::Failure lvxParser::failureWithoutPlace(const char* text, const char* code, std::string hint,
                                                  std::uint64_t hintPlace) const
{
    Failure failure{text, code, std::move(hint)};
    failure.hintNamesPlace = true;
    failure.offset = hintPlace;
    return failure;
}

// Both expectations report the place where the unexpected tag begins.
lvxParser::Failure lvxParser::tagFailure(std::string_view expected, OpeningInsteadOfClosing opening) const
{
    assert(!expected.empty());
    const bool closingExpected = expected[0] == '/';
    const bool closingFound = !tagName.empty() && tagName[0] == '/';
    const bool unclosed =
        closingExpected && (closingFound || opening == OpeningInsteadOfClosing::unclosedTag);
    Reason reason = explainTag(expected, unclosed);
    Failure failure{unclosed ? lvxMessages::unclosedTag : lvxMessages::element, reason.code, std::move(reason.hint)};
    failure.placed = true;
    failure.offset = pieceStart;
    failure.atCurrentTag = true;
    return failure;
}

// Out of line, so that the inline expectations stay small; it holds nothing
// that the unwinding would have to destroy.
void lvxParser::failTag(std::string_view expected, OpeningInsteadOfClosing opening) const
{
    throw tagFailure(expected, opening);
}

// The encoding and the size are judged over the whole file, before anything
// found in its content: the rest of the file is read for them first, and a
// broken byte there, or a file beyond the size limit, is the only answer.
// Lines and columns of the errors kept are counted in one pass then.
void lvxParser::resultsOf(bool stoppedEarly)
{
    // The places of the errors, and where their contents end, each in
    // increasing order: one pass over the bytes for each.
    TextPlaces places(checked, file.keepsCrLf());
    TextPlaces contentEnds = places;
    TextPlaces tipPlaces = places;
    try {
        finishReading();
    } catch (const Failure& encodingOrSize) {
        errorList.assign(1, errorOf(encodingOrSize, places, contentEnds));
        found = 1;
        outcome = errorList.front();
        wentToEnd = false;
        documentChecked = false;
        faultyTipList.clear();
        return;
    }
    errorList.clear();
    errorList.reserve(failures.size());
    for (const Failure& failure : failures)
        errorList.push_back(errorOf(failure, places, contentEnds));
    outcome = errorList.front();
    wentToEnd = !stoppedEarly;
    placeFaultyTips(tipPlaces);
}

// The tip's content is current, and the reader stands just after it.
void lvxParser::noteFaultyTip(std::string_view element)
{
    faultyTipList.push_back(FaultyTip{element, pieceStart, offsetHere()});
}

// From offsets of the delivered text to offsets of the checked bytes, where a
// CR LF pair is two bytes; in file order, so one pass places them all.
void lvxParser::placeFaultyTips(TextPlaces& places)
{
    for (FaultyTip& tip : faultyTipList) {
        tip.begin = places.at(tip.begin).stored;
        tip.end = places.at(tip.end).stored;
    }
}

// Lines and columns are counted only now, over the checked bytes, and hints
// that need more of the text are worked out now.
lvxParser::Error lvxParser::errorOf(const Failure& kept, TextPlaces& places, TextPlaces& contentEnds)
{
    Failure failure = kept;
    if (failure.contentEnd)
        decideContentEnd(failure, contentEnds);
    TextPlaces::Place place{0, 0, 0};
    if (failure.placed || failure.hintNamesPlace)
        place = places.at(failure.offset);
    Error error = failure.placed ? positionError(failure.text, place.line, place.column + failure.extraColumns)
                                 : Error(failure.text);
    if (failure.placed)
        error.offset = places.after(place.stored, failure.extraColumns);
    error.code = failure.code;
    error.hint = failure.hintNamesPlace ? lvxHints::atPlace(place.line, place.column, failure.hint) : failure.hint;
    if (error.code == lvxCodes::invalidUtf8)
        error.hint = encodingHint();
    if (error.code == lvxCodes::nulByte)
        reconsiderNulByte(error);
    return error;
}
