#pragma once

#include <string>

#include "excerpt.h"
#include "lvx_parser.h"

// One checked input: a file by its name, or standard input by a label.
struct CheckedFile {
    std::string label;  // the name as given, or standardInputLabel
    bool standardInput = false;
    std::string bytes;  // the bytes the result comes from, for its excerpt
    lvxParser::Error result;

    // The input could not be read at all: not a failed check but no check.
    bool unreadable() const;
    // The excerpt around the error, cut from the bytes checked.
    Excerpt excerpt() const;
};

// How results name standard input: like the compilers whose output format
// "gnu" follows, a label that no tip file's name can be.
inline constexpr char standardInputLabel[] = "<stdin>";

// A fresh validator for the file, as the desktop program uses one per check.
CheckedFile checkFile(const std::string& name);
// Standard input, read up to one byte past the size limit and not beyond: the
// validator answers a larger input with its limit message.
CheckedFile checkStandardInput();
