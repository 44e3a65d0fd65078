#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "findings.h"

// Results as JSON, the same for every face that writes them: the command
// line's --json and the browser's module.

// The bytes as a JSON string literal, quotes included. Well-formed UTF-8 is
// kept; a byte that is not part of it (a file name in another code page, say)
// becomes U+FFFD, so the output is always valid JSON.
std::string jsonString(std::string_view bytes);

// The result of one check as one JSON object: the input's label, whether it
// is correct, the first error's message and place (the success message and
// no place for a correct file), for a failed check also its code and hint,
// and for an error with a place its excerpt; then every error kept, each
// with the same fields, how many were found, and whether the whole document
// was checked and every error found kept. The excerpts are cut from the
// checked bytes.
std::string jsonResult(std::string_view label, const Findings& findings, std::string_view checkedBytes);
// The same handed to write in pieces as it is made, for output that a file
// with a thousand errors need not hold whole.
void writeJsonResult(std::string_view label, const Findings& findings, std::string_view checkedBytes,
                     const std::function<void(std::string_view)>& write);
