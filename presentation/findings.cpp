/*
 * Builds Findings from a parser's check, or from one error that no check made, and hands each
 * error an excerpt. The excerpts come from one ExcerptCutter in a single forward pass, so the
 * errors with a place must be in offset order.
 */
#include "findings.h"

namespace {

Findings ofCheck(const lvxParser& parser, std::vector<lvxParser::Error> errors)
{
    Findings findings;
    findings.errors = std::move(errors);
    findings.found = parser.errorsFound();
    findings.cap = parser.maxErrors;
    findings.reachedEnd = parser.reachedEnd();
    findings.documentChecked = parser.checkedDocument();
    return findings;
}

}  // namespace

Findings Findings::of(const lvxParser& parser)
{
    return ofCheck(parser, parser.errors());
}

Findings Findings::take(lvxParser& parser)
{
    return ofCheck(parser, parser.takeErrors());
}

Findings Findings::only(lvxParser::Error error)
{
    Findings findings;
    findings.errors.push_back(std::move(error));
    findings.found = 1;
    // Both flags are false, so checkedToEnd() and restUnchecked() are both false.
    findings.reachedEnd = false;
    findings.documentChecked = false;
    return findings;
}

const lvxParser::Error& Findings::first() const
{
    // A static empty error, so a correct file still yields a valid reference.
    static const lvxParser::Error none;
    return errors.empty() ? none : errors.front();
}

void forEachExcerpt(const Findings& findings, std::string_view checkedBytes,
                    const std::function<void(std::size_t, const Excerpt&)>& show)
{
    const std::vector<lvxParser::Error>& errors = findings.errors;
    ExcerptCutter cutter(checkedBytes);
    const Excerpt none;
    bool first = true;
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (!errors[i].hasPlace()) {
            show(i, none);
            continue;
        }
        // Errors without a place are skipped here, so the piece's limit is the next placed error's
        // offset, or the input's end when none follows.
        std::size_t next = i + 1;
        while (next < errors.size() && !errors[next].hasPlace())
            ++next;
        const std::uint64_t nextOffset = next < errors.size() ? errors[next].offset : checkedBytes.size();
        // Only the first error that has a place gets whole lines (window 0); every later one is
        // cut to listExcerptWindow.
        show(i, cutter.cut({errors[i].offset, errors[i].line}, nextOffset, first ? 0 : listExcerptWindow));
        first = false;
    }
}

std::vector<Excerpt> excerptsOf(const Findings& findings, std::string_view checkedBytes)
{
    std::vector<Excerpt> excerpts(findings.errors.size());
    forEachExcerpt(findings, checkedBytes, [&](std::size_t i, const Excerpt& excerpt) { excerpts[i] = excerpt; });
    return excerpts;
}
