#include "findings.h"

Findings Findings::of(const lvxParser& parser)
{
    Findings findings;
    findings.errors = parser.errors();
    findings.found = parser.errorsFound();
    findings.cap = parser.maxErrors;
    findings.reachedEnd = parser.reachedEnd();
    findings.documentChecked = parser.checkedDocument();
    return findings;
}

Findings Findings::only(lvxParser::Error error)
{
    Findings findings;
    findings.errors.push_back(std::move(error));
    findings.found = 1;
    findings.reachedEnd = false;
    findings.documentChecked = false;
    return findings;
}

const lvxParser::Error& Findings::first() const
{
    static const lvxParser::Error none;
    return errors.empty() ? none : errors.front();
}

std::vector<Excerpt> excerptsOf(const Findings& findings, std::string_view checkedBytes)
{
    std::vector<ExcerptPlace> places;
    for (const lvxParser::Error& error : findings.errors)
        if (error.hasPlace())
            places.push_back({error.offset, error.line});
    std::vector<Excerpt> cut = cutExcerpts(checkedBytes, places, listExcerptWindow);
    if (!places.empty())
        cut.front() = cutExcerpt(checkedBytes, places.front());
    std::vector<Excerpt> excerpts(findings.errors.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < findings.errors.size(); ++i)
        if (findings.errors[i].hasPlace())
            excerpts[i] = std::move(cut[next++]);
    return excerpts;
}
