#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ErrorExcerpt;

// What the result display shows, apart from the controls that show it: the
// Windows program hands these texts and ranges to its controls, the
// command-line checker prints them.

// Shown when a file passes the check.
inline constexpr char successMessage[] = "Datei korrekt. Tipps nun spielbar.";
// Shown in the excerpt view while a check runs.
inline constexpr char progressText[] = "prüfe...";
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

// Each byte taken as a Windows-1252 character, in UTF-8. The five bytes that
// Windows-1252 leaves undefined map to the control characters of the same value.
std::string utf8FromWindows1252(const std::string& text);
// UTF-16 text as UTF-8.
std::string utf8FromUtf16(const std::u16string& text);

// The three pieces of the excerpt as UTF-8, decoded as the Windows program
// shows them: as UTF-8 when the joined excerpt holds multi-byte UTF-8 (see
// holdsMultiByteUtf8), otherwise every byte as a Windows-1252 character.
// Where the joined excerpt is decoded as UTF-8, the seams between the pieces move to whole characters: a character
// in which the error's column falls goes whole into the faulty piece, so that
// the piece is shown and marked as the excerpt view marks it.
struct ExcerptPieces {
    std::string before;
    std::string faulty;
    std::string after;
};
ExcerptPieces excerptPiecesAsUtf8(const ErrorExcerpt& excerpt);

// How the excerpt goes to the excerpt view: the joined pieces, whether they
// take the UTF-16 path (holdsMultiByteUtf8) or the 8-bit path, and the red
// range [redStart, redEnd) in the units of that path (UTF-16 units or bytes).
// On the UTF-16 path the range covers whole characters: it begins with the
// character in which the error's column falls and ends with the faulty piece.
struct ExcerptLayout {
    std::string text;
    bool utf16 = false;
    std::size_t redStart = 0;
    std::size_t redEnd = 0;
};
ExcerptLayout layoutExcerpt(const ErrorExcerpt& excerpt);
