#pragma once

#include <string>

class ErrorExcerpt;

// The bytes as a JSON string literal, quotes included. Well-formed UTF-8 is
// kept; a byte that is not part of it (a file name in another code page, say)
// becomes U+FFFD, so the output is always valid JSON.
std::string jsonString(const std::string& bytes);

// The excerpt as a JSON object: its line numbers and its pieces decoded as
// the desktop program shows them, with the seams where it puts them. The
// command line and the browser face both write it so.
std::string jsonExcerpt(const ErrorExcerpt& excerpt);
