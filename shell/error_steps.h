#pragma once

#include <cstddef>
#include <string>

#include "excerpt.h"
#include "findings.h"
#include "lvx_parser.h"

// The errors of the window's last check and which of them it shows: the
// first after the check, then the next or the previous one (F8, Shift+F8).
// Holds the bytes the check read, so that every excerpt comes from them,
// however the file changes after the check.
class ErrorSteps {
public:
    // A new check: its findings and the bytes they come from. Shows the first error.
    void start(Findings checked, std::string checkedBytes);
    // Forgets the last check: nothing is shown, nothing to step to.
    void clear();

    bool hasNext() const;
    bool hasPrevious() const;
    // Steps to the next or the previous error; false, and no step, where
    // there is none.
    bool next();
    bool previous();

    // The error shown: the empty result of a correct file, or of no check.
    const lvxParser::Error& shown() const;
    // Its excerpt, cut from the checked bytes only when asked for: of a file
    // on one line each excerpt is the whole file, too much to keep a
    // thousand of.
    Excerpt excerpt() const;
    // "Fehler 2 von 3"; empty for a correct file and for a file refused as a
    // whole (its name, opening, size or encoding), whose content was not
    // looked at, so no error in it was counted.
    std::string countText() const;

private:
    Findings findings;
    std::string bytes;
    std::size_t at = 0;
};
