#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The classification of UTF-8 byte sequences, in its two strengths:
//
// - by bit pattern alone, as the check of a tip file judges it: a lead byte
//   announces 0 to 3 continuation bytes (10xxxxxx); over-long forms, encoded
//   surrogates and values above U+10FFFF pass;
// - well-formed, as Unicode's table of well-formed byte sequences has it and
//   as Windows converts UTF-8 to UTF-16: anything else is ill-formed, and its
//   longest start that could still have become well-formed counts as one
//   replacement character.
namespace utf8 {

// The number of continuation bytes that a lead byte announces, by bit pattern;
// -1 for a byte that cannot begin a character (a continuation byte, or F8 to FF).
constexpr int followingBytes(unsigned char lead)
{
    if (lead < 0x80)
        return 0;
    if (lead < 0xC0)
        return -1;
    if (lead < 0xE0)
        return 1;
    if (lead < 0xF0)
        return 2;
    if (lead < 0xF8)
        return 3;
    return -1;
}

constexpr bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// One character as Unicode's table reads it at text[at]: its length in bytes
// and its value, or, for an ill-formed sequence, the length of its longest
// well-formed start (at least 1) and well = false.
struct Sequence {
    std::size_t length = 1;
    char32_t value = 0;
    bool well = true;
};

inline Sequence sequenceAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    };
    const unsigned lead = byte(at);
    Sequence sequence;
    if (lead < 0x80) {
        sequence.value = lead;
        return sequence;
    }
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        sequence.value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        sequence.value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no over-long forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        sequence.value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        sequence.well = false;
        return sequence;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned next = byte(at + k);
        if (next < low || next > high) {
            sequence.well = false;
            sequence.length = k;
            return sequence;
        }
        sequence.value = (sequence.value << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    sequence.length = length;
    return sequence;
}

// The UTF-16 units of a well-formed character: 2 above U+FFFF, else 1. An
// ill-formed sequence becomes one U+FFFD, one unit.
constexpr std::size_t utf16Units(const Sequence& sequence)
{
    return sequence.well && sequence.value >= 0x10000 ? 2 : 1;
}

constexpr bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Appends the UTF-8 bytes of a value up to U+10FFFF; a surrogate gets its
// three-byte pattern, as a Windows name may hold one alone.
inline void append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Appends the UTF-16 units of a value up to U+10FFFF to a string of 16-bit
// units (std::u16string, or std::wstring on Windows): a pair of surrogates
// above U+FFFF.
template <typename Units>
void appendUtf16(Units& out, char32_t c)
{
    using Unit = typename Units::value_type;
    if (c >= 0x10000) {
        out += static_cast<Unit>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<Unit>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        out += static_cast<Unit>(c);
    }
}

}  // namespace utf8
