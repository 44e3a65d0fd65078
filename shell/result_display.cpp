#include "result_display.h"

#include "error_excerpt.h"
#include "readable_excerpt.h"
#include "utf8.h"

bool holdsMultiByteUtf8(const char* text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    bool found = false;
    while (*p != 0) {
        const int following = utf8::followingBytes(*p);
        if (following < 0)
            return false;
        // A sequence cut short by the NUL fails here: no byte after it is read.
        for (int i = 1; i <= following; ++i)
            if (!utf8::isContinuation(p[i]))
                return false;
        found = found || following > 0;
        p += 1 + following;
    }
    return found;
}

std::string withoutLineFeeds(const std::string& message)
{
    std::string shown;
    shown.reserve(message.size());
    for (const char c : message)
        if (c != '\n')
            shown += c;
    return shown;
}

std::string gutterText(std::uint32_t startLine, std::uint32_t endLine)
{
    std::string text;
    for (std::uint32_t n = startLine; n < endLine; ++n) {
        text += std::to_string(n);
        text += "\r\n";
    }
    return text;
}

std::u16string utf16FromUtf8(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Sequence sequence = utf8::sequenceAt(text, i);
        i += sequence.length;
        utf8::appendUtf16(out, sequence.well ? sequence.value : U'\uFFFD');
    }
    return out;
}

std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Sequence sequence = utf8::sequenceAt(text, i);
        i += sequence.length;
        units += utf8::utf16Units(sequence);
    }
    return units;
}

// The column of an error counts bytes and can fall inside a character; the
// conversion to UTF-16 reads the joined text from its start, so the red range
// begins with that whole character, as the view shows it.
ExcerptLayout layoutExcerpt(const ErrorExcerpt& excerpt)
{
    ExcerptLayout layout;
    layout.text = excerpt.textBefore + excerpt.errorText + excerpt.textAfter;
    layout.utf16 = holdsMultiByteUtf8(layout.text.c_str());
    const std::string_view text = layout.text;
    if (layout.utf16) {
        const std::size_t start = characterStart(text, excerpt.textBefore.size());
        const std::size_t end = excerpt.textBefore.size() + excerpt.errorText.size();
        layout.redStart = utf16Length(text.substr(0, start));
        layout.redEnd = layout.redStart + utf16Length(text.substr(start, end - start));
    } else {
        layout.redStart = excerpt.textBefore.size();
        layout.redEnd = layout.redStart + excerpt.errorText.size();
    }
    return layout;
}
