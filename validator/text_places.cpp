#include "text_places.h"

#include <cstring>

#include "text_reader.h"

std::string_view inputOf(std::string_view stored)
{
    const void* end = std::memchr(stored.data(), 0x1A, stored.size());
    return end == nullptr ? stored : stored.substr(0, static_cast<std::size_t>(static_cast<const char*>(end) - stored.data()));
}

TextPlaces::TextPlaces(std::string_view bytes, bool keptPairs) : text(inputOf(bytes)), crLfKept(keptPairs) {}

TextPlaces::Place TextPlaces::at(std::uint64_t target)
{
    // Asked for an earlier place after all: the walk starts again, which
    // costs time but never a wrong place.
    if (target < offset)
        *this = TextPlaces(text, crLfKept);
    if (crLfKept) {
        // Text offsets are stored offsets: the LFs between are counted in one
        // go, and the last of them starts the line.
        const std::size_t to = target < text.size() ? static_cast<std::size_t>(target) : text.size();
        const char* const from = text.data() + stored;
        const char* const end = text.data() + to;
        if (const std::size_t lineFeeds = countLineFeeds(from, end)) {
            line += static_cast<std::uint32_t>(lineFeeds);
            const char* last = end - 1;
            while (*last != '\n')
                --last;
            lineStart = static_cast<std::uint64_t>(last + 1 - text.data());
        }
        stored = to;
        offset = to;
    } else {
        // A CR LF pair is one byte of the text, its LF.
        while (offset < target && stored < text.size()) {
            if (crLfAt(text, stored))
                ++stored;
            if (text[stored] == '\n') {
                ++line;
                lineStart = offset + 1;
            }
            ++stored;
            ++offset;
        }
    }
    return {line, 1 + static_cast<std::uint32_t>(offset - lineStart), stored};
}

std::size_t TextPlaces::after(std::size_t from, std::uint32_t columns) const
{
    std::size_t at = from;
    for (std::uint32_t k = 0; k < columns && at < text.size(); ++k) {
        if (text[at] == '\n' || crLfAt(text, at))
            break;
        ++at;
    }
    return at;
}
