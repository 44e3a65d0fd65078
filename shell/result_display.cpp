#include "result_display.h"

#include "error_excerpt.h"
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

// The faulty piece begins at a whole character, as the excerpt is cut: so the
// pieces convert to UTF-16 one by one as they do joined, and the red range
// falls on the piece's characters.
ExcerptLayout layoutExcerpt(const ErrorExcerpt& excerpt)
{
    ExcerptLayout layout;
    layout.text = excerpt.textBefore + excerpt.errorText + excerpt.textAfter;
    layout.utf16 = holdsMultiByteUtf8(layout.text.c_str());
    if (layout.utf16) {
        layout.redStart = utf16Length(excerpt.textBefore);
        layout.redEnd = layout.redStart + utf16Length(excerpt.errorText);
    } else {
        layout.redStart = excerpt.textBefore.size();
        layout.redEnd = layout.redStart + excerpt.errorText.size();
    }
    return layout;
}
