/*
 * Keeps the findings and bytes of the last check, with the index of the error shown. start resets
 * the index to the first error, and next and previous move it within the list. excerpt and
 * countText read the error shown.
 */
#include "error_steps.h"

#include <utility>

void ErrorSteps::start(Findings checked, std::string checkedBytes)
{
    findings = std::move(checked);
    bytes = std::move(checkedBytes);
    at = 0;
}

void ErrorSteps::clear()
{
    start(Findings(), std::string());
}

bool ErrorSteps::hasNext() const
{
    // With no errors the size is 0, so there is no next.
    return at + 1 < findings.errors.size();
}

bool ErrorSteps::hasPrevious() const
{
    return at > 0;
}

bool ErrorSteps::next()
{
    if (!hasNext())
        return false;
    ++at;
    return true;
}

bool ErrorSteps::previous()
{
    if (!hasPrevious())
        return false;
    --at;
    return true;
}

const lvxParser::Error& ErrorSteps::shown() const
{
    // A correct file has no errors to index, so the findings' own first result stands in.
    return findings.ok() ? findings.first() : findings.errors[at];
}

Excerpt ErrorSteps::excerpt() const
{
    const lvxParser::Error& error = shown();
    if (!error.hasPlace())
        return Excerpt();
    return cutExcerpt(bytes, {error.offset, error.line});
}

std::string ErrorSteps::countText() const
{
    if (findings.ok() || !findings.documentChecked)
        return "";
    // at counts from 0, so the first error reads "Fehler 1 von N".
    return "Fehler " + std::to_string(at + 1) + " von " + std::to_string(findings.errors.size());
}
