#pragma once

#include <cstddef>
#include <string>

#include "utf8.h"

// A file name in its two forms: UTF-16, as Windows keeps names, and UTF-8, as
// the validator and the excerpt take them. Both directions work by bit
// pattern, so that every name Windows offers survives the way there and
// back, a surrogate without its partner included (a Windows name may hold
// one): it travels in its three-byte pattern and becomes the same unit again.
//
// Templates over the string of 16-bit units: std::wstring on Windows, where
// the wide file functions take it, and std::u16string anywhere, for tests.

// The UTF-16 form of a name given in UTF-8. Bytes of no pattern become
// U+FFFD, which names no file.
template <typename Units = std::wstring>
Units wideName(const std::string& name)
{
    Units wide;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(name[k]); };
    for (std::size_t i = 0; i < name.size();) {
        const int following = utf8::followingBytes(byte(i));
        bool whole = following >= 0 && i + static_cast<std::size_t>(following) < name.size();
        char32_t c = following > 0 ? byte(i) & (0x3F >> following) : byte(i);
        for (int k = 1; whole && k <= following; ++k) {
            whole = utf8::isContinuation(byte(i + k));
            c = (c << 6) | (byte(i + k) & 0x3F);
        }
        if (!whole || c > 0x10FFFF) {
            utf8::appendUtf16(wide, 0xFFFD);
            ++i;
            continue;
        }
        i += 1 + static_cast<std::size_t>(following);
        utf8::appendUtf16(wide, c);
    }
    return wide;
}

// The UTF-8 form of a name given in UTF-16: a pair of surrogates is one
// character of four bytes, a surrogate alone keeps its own three bytes.
template <typename Units>
std::string utf8Name(const Units& name)
{
    const auto unit = [&](std::size_t k) { return static_cast<char32_t>(static_cast<char16_t>(name[k])); };
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        char32_t c = unit(i);
        if (utf8::isHighSurrogate(c) && i + 1 < name.size() && utf8::isLowSurrogate(unit(i + 1)))
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
        utf8::append(out, c);
    }
    return out;
}
