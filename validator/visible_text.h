#pragma once

#include <cstdio>
#include <string>

#include "utf8.h"

// How text from a file shows a character that a reader could not see, or
// that would disturb the text around it: the control characters below U+0020
// and DEL as the symbols of the Control Pictures block, the C1 controls and
// the controls of bidirectional text as "<U+XXXX>". Every face that quotes
// the file (the hints, the terminal's excerpt) shows them so.
namespace visibleText {

inline bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The form in which c is shown, or empty where it is shown as it is.
inline std::string formOf(char32_t c)
{
    std::string form;
    if (c < 0x20)
        utf8::append(form, 0x2400 + c);
    else if (c == 0x7F)
        utf8::append(form, 0x2421);
    else if ((c >= 0x80 && c < 0xA0) || isBidiControl(c)) {
        char code[16];
        std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
        form = code;
    }
    return form;
}

}  // namespace visibleText
