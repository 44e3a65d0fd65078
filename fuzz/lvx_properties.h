#pragma once

// What must hold for every input, whatever its bytes: the properties that the
// fuzz targets assert, and that the regression test replays on the kept inputs.
// Each check returns an empty string when all holds, else what went wrong.

#include <cstdint>
#include <string>

#include "lvx_parser.h"

class ErrorExcerpt;

namespace lvxfuzz {

// The outcome of one check.
using Outcome = lvxParser::Error;
// The same outcome in every field, the code and the hint included.
bool sameOutcome(const Outcome& a, const Outcome& b);
std::string describe(const Outcome& outcome);

// The bytes as the reader hands them out: CR LF as LF, a lone CR kept, the
// input ends before the first 0x1A.
std::string delivered(const std::string& raw);

// The check of bytes in memory (under a valid name) and of a file by name.
Outcome checkMemory(const std::string& raw);
Outcome checkFile(const std::string& path);

// The result of a check of raw: one of the message table's texts, bare or in
// the position sentence; a place of the right kind within the input.
std::string outcomeProblems(const std::string& raw, const Outcome& outcome);

// The excerpt that was cut at (line, column) from raw, in the window's form: its
// pieces are a window of the delivered input, changed only by the excerpt's
// own rules, and the line numbers frame it.
std::string excerptProblems(const std::string& raw, std::uint32_t line, std::uint32_t column,
                            const ErrorExcerpt& excerpt);

// A place taken from the input, for one more excerpt: any byte, the end,
// past the end of a line, or a line the input does not have.
struct Place {
    std::uint32_t line;
    std::uint32_t column;
};
Place placeFromInput(const std::string& raw);

// The check and the excerpts (at the reported place and at placeFromInput)
// with the fast paths on and off: every answer must be the same. From the
// file at path, or from memory when path is empty.
std::string fastPathProblems(const std::string& raw, const std::string& path);

// The check that goes on after an error, with no cap, from memory and from the
// file at path (when path is not empty), fast paths on and off: the same list
// each way; its first error is the single answer; each error is a result of
// the check's kind; the places come in file order; and between two errors of
// the body stands the tag that ends a ticket or begins the next, so that no
// ticket has two.
std::string errorListProblems(const std::string& raw, const std::string& path);

// Everything at once, over raw written to path: the memory check and its
// properties, a second check, the file check agreeing with it, and the
// excerpt at the reported place and at one more place derived
// from the input; and all of it once more with the fast paths off.
std::string allProblems(const std::string& raw, const std::string& path);

}  // namespace lvxfuzz
