#pragma once

#include <string>
#include <string_view>

struct Excerpt;

// The excerpt as text for a reader, in three parts, as the terminal, the page
// and JSON show it: UTF-8 throughout, a byte that is no part of a well-formed
// character as U+FFFD, lines ending in LF, the piece beginning with a whole
// character. A faulty piece at the end of the
// input shows as the mark "·"; one cut after its third line ends with "..."
// on a line of its own.
struct ReadableExcerpt {
    std::string before;
    std::string piece;
    std::string after;
};

ReadableExcerpt readableExcerpt(const Excerpt& excerpt);

// Where the character that holds the byte at offset begins, the characters
// read from the start of the text as a reader decodes them.
std::size_t characterStart(std::string_view text, std::size_t offset);

// The text with every byte that is no part of a well-formed UTF-8 character
// replaced by U+FFFD, one for each longest start that could have become one.
std::string wellFormedUtf8(std::string_view text);

// Marks the end of the input where the faulty piece would stand.
inline constexpr char endOfInputMark[] = "\xC2\xB7";
