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

std::string utf8FromUtf16(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (utf8::isHighSurrogate(c) && i + 1 < text.size() && utf8::isLowSurrogate(text[i + 1]))
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (utf8::isHighSurrogate(c) || utf8::isLowSurrogate(c))
            c = 0xFFFD;
        utf8::append(out, c);
    }
    return out;
}

std::string utf8FromWindows1252(const std::string& text)
{
    // 0x80 to 0x9F; the five undefined bytes stand for themselves.
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size());
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        utf8::append(out, c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c);
    }
    return out;
}

namespace {

// A piece as UTF-8, decoded as the Windows program shows it: as UTF-8 when the
// joined excerpt holds multi-byte UTF-8, otherwise every byte as a
// Windows-1252 character.
std::string excerptPieceAsUtf8(const std::string& piece, bool asUtf8)
{
    return asUtf8 ? utf8FromUtf16(utf16FromUtf8(piece)) : utf8FromWindows1252(piece);
}

// Where the faulty piece lies in the joined excerpt, in bytes.
struct Seams {
    std::size_t faultyStart;
    std::size_t faultyEnd;
};

// The seams moved to whole characters, as the conversion to UTF-16 reads the
// joined text from its start: the error's column can fall inside a character
// (a check counts bytes), and each piece converted on its own would turn the
// two halves into two U+FFFD, one unit more than the view shows.
Seams wholeCharacterSeams(std::string_view text, Seams seams)
{
    const std::size_t start = seams.faultyStart;
    const std::size_t end = seams.faultyEnd;
    for (std::size_t i = 0; i < end;) {
        const std::size_t next = i + utf8::sequenceAt(text, i).length;
        if (i < start && start < next)
            seams.faultyStart = i;
        if (end < next)
            seams.faultyEnd = next;
        i = next;
    }
    return seams;
}

Seams seamsOf(const ErrorExcerpt& excerpt, std::string_view joined, bool asUtf8)
{
    const Seams bytes{excerpt.textBefore.size(), excerpt.textBefore.size() + excerpt.errorText.size()};
    return asUtf8 ? wholeCharacterSeams(joined, bytes) : bytes;
}

}  // namespace

ExcerptPieces excerptPiecesAsUtf8(const ErrorExcerpt& excerpt)
{
    const std::string joined = excerpt.textBefore + excerpt.errorText + excerpt.textAfter;
    const bool asUtf8 = holdsMultiByteUtf8(joined.c_str());
    const Seams seams = seamsOf(excerpt, joined, asUtf8);
    return {excerptPieceAsUtf8(joined.substr(0, seams.faultyStart), asUtf8),
            excerptPieceAsUtf8(joined.substr(seams.faultyStart, seams.faultyEnd - seams.faultyStart), asUtf8),
            excerptPieceAsUtf8(joined.substr(seams.faultyEnd), asUtf8)};
}

ExcerptLayout layoutExcerpt(const ErrorExcerpt& excerpt)
{
    ExcerptLayout layout;
    layout.text = excerpt.textBefore + excerpt.errorText + excerpt.textAfter;
    layout.utf16 = holdsMultiByteUtf8(layout.text.c_str());
    const Seams seams = seamsOf(excerpt, layout.text, layout.utf16);
    if (layout.utf16) {
        const std::string_view text = layout.text;
        const std::size_t faultyBytes = seams.faultyEnd - seams.faultyStart;
        layout.redStart = utf16Length(text.substr(0, seams.faultyStart));
        layout.redEnd = layout.redStart + utf16Length(text.substr(seams.faultyStart, faultyBytes));
    } else {
        layout.redStart = seams.faultyStart;
        layout.redEnd = seams.faultyEnd;
    }
    return layout;
}
