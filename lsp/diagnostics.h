#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lvx_parser.h"
#include "positions.h"

// One error of the check as an editor shows it: where it lies, and what it
// says without naming the place, which the editor shows itself.
struct Diagnostic {
    // From the error's place to the end of its faulty piece, the piece an
    // excerpt marks red; an error without a place lies at the start.
    Range range;
    std::string code;
    // The hint, or where there is none the message without "in der Zeile
    // ..., Spalte ...".
    std::string message;
    // The check's whole message, as the other faces show it.
    std::string fullMessage;
    // The byte offset in the text where it lies, if anywhere.
    std::optional<std::uint64_t> offset;
};

// What the editor shows of an error: its hint, without a place the hint
// names at its start; where it has no hint, its message without "in der
// Zeile ..., Spalte ...".
std::string shownMessage(const lvxParser::Error& error);

// Checks the document's text as bytes, without the name rules, for every
// error (no cap), and gives a diagnostic for each, in file order. A text over
// the check's size limit gets the limit message.
std::vector<Diagnostic> diagnosticsOf(std::string_view text, PositionEncoding encoding);
