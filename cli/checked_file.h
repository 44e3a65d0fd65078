#pragma once

#include <string>

#include <cstddef>
#include <vector>

#include "excerpt.h"
#include "findings.h"

// One checked input: a file by its name, or standard input by a label.
struct CheckedFile {
    std::string label;  // the name as given, or standardInputLabel
    bool standardInput = false;
    std::string bytes;  // the bytes the findings come from, for the excerpts
    Findings findings;

    // The first error, or the empty result of a correct file.
    const lvxParser::Error& result() const { return findings.first(); }
    // The input could not be read at all: not a failed check but no check.
    bool unreadable() const;
};

// How results name standard input: like the compilers whose output format
// "gnu" follows, a label that no tip file's name can be.
inline constexpr char standardInputLabel[] = "<stdin>";

// A fresh validator for the file, as the desktop program uses one per check;
// maxErrors as the validator's.
CheckedFile checkFile(const std::string& name, std::size_t maxErrors);
// Standard input, read up to one byte past the size limit and not beyond: the
// validator answers a larger input with its limit message.
CheckedFile checkStandardInput(std::size_t maxErrors);
