/*
 * Converts a wide name to UTF-8 unit by unit: a high surrogate followed by a low one becomes one
 * code point, and any other unit goes to utf8::append alone.
 */
#include "utf8_name.h"

#include "utf8.h"

std::string utf8Name(const std::wstring& name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        char32_t c = static_cast<char16_t>(name[i]);
        if (utf8::isHighSurrogate(c) && i + 1 < name.size() && utf8::isLowSurrogate(static_cast<char16_t>(name[i + 1])))
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(name[++i]) - 0xDC00);
        utf8::append(out, c);
    }
    return out;
}
