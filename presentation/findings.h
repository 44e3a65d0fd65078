#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "excerpt.h"
#include "lvx_parser.h"

// What one check found, as every face hands it on to be shown: the errors
// kept, in file order, and how far the check got.
struct Findings {
    std::vector<lvxParser::Error> errors;  // empty for a correct file
    std::size_t found = 0;                 // the errors found, past the cap too
    std::size_t cap = 1;                   // the check's maxErrors
    bool reachedEnd = true;                // the check went on to the end of the document
    bool documentChecked = true;           // the file was not refused as a whole

    // The findings of the check the parser made; take() moves its errors
    // out of it, of() copies them.
    static Findings of(const lvxParser& parser);
    static Findings take(lvxParser& parser);
    // One answer that comes from no check: a file that could not be read.
    static Findings only(lvxParser::Error error);

    bool ok() const { return errors.empty(); }
    // The first error, the answer of a check that stops at it; the empty
    // result of a correct file.
    const lvxParser::Error& first() const;
    // Found, but past the cap.
    std::size_t notKept() const { return found - errors.size(); }
    // The whole document was checked and every error found was kept.
    bool checkedToEnd() const { return reachedEnd && found == errors.size(); }
    // A check that goes on after errors stopped at one within the document:
    // what follows was not looked at. (A check that stops at its first error
    // says nothing of the kind.)
    bool restUnchecked() const { return cap != 1 && !reachedEnd && documentChecked && !errors.empty(); }
};

// How far the lines of the excerpts after the first reach on each side of
// their error (see cutExcerpts): enough for any screen, and a file written on
// one line with an error in each of its tickets still costs little more than
// its own size.
inline constexpr std::size_t listExcerptWindow = 1024;

// The excerpts of the errors, one for each, cut from the checked bytes in one
// pass; an error without a place has an empty one. The first error's lines
// are whole, as a check that stops at it shows them; the others' are cut to
// listExcerptWindow.
std::vector<Excerpt> excerptsOf(const Findings& findings, std::string_view checkedBytes);

// The same handed to show one after the other, each with its error's index:
// for a face that writes them as it goes, holding one at a time.
void forEachExcerpt(const Findings& findings, std::string_view checkedBytes,
                    const std::function<void(std::size_t, const Excerpt&)>& show);
