#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "result_texts.h"

class ErrorExcerpt;

// What the result display shows, apart from the controls that show it: the
// Windows program hands these texts and ranges to its controls.

// Shown above the name field; the web page shows it too, in its own HTML,
// which a test holds to this text.
inline constexpr char instructionText[] =
    "Bitte überprüfen Sie eine fehlerhafte Datei erneut, bis die Meldung "
    "\"Datei korrekt. Tipps nun spielbar\" erscheint.";

// True when the NUL-terminated text is UTF-8 by bit pattern and holds at least
// one multi-byte sequence. Over-long forms and surrogates pass; pure ASCII does not.
bool holdsMultiByteUtf8(const char* text);

// The message as the message field shows it: without any LF byte.
std::string withoutLineFeeds(const std::string& message);

// The gutter: the numbers from startLine while below endLine, each followed by CR LF.
std::string gutterText(std::uint32_t startLine, std::uint32_t endLine);

// UTF-16 form of UTF-8 text as MultiByteToWideChar(CP_UTF8, 0) gives it for
// text that passes holdsMultiByteUtf8: ill-formed pieces become U+FFFD.
std::u16string utf16FromUtf8(const std::string& text);
std::size_t utf16Length(std::string_view text);

// How the excerpt goes to the excerpt view: the joined pieces, whether they
// take the UTF-16 path (holdsMultiByteUtf8) or the 8-bit path, and the red
// range [redStart, redEnd) in the units of that path (UTF-16 units or bytes).
struct ExcerptLayout {
    std::string text;
    bool utf16 = false;
    std::size_t redStart = 0;
    std::size_t redEnd = 0;
};
ExcerptLayout layoutExcerpt(const ErrorExcerpt& excerpt);
