#include <filesystem>

#include "error_codes.h"
#include "hints.h"
#include "lvx_parser.h"
#include "messages.h"
#include "text_places.h"
#include "utf8.h"

// The hints that need the file once more: why it could not be opened, its
// size, its first bytes, and where its UTF-8 breaks. Worked out only after the
// check has failed, so a correct file never pays for them.

namespace {

namespace fs = std::filesystem;

// File names are UTF-8 on Windows and bytes as they are elsewhere.
fs::path pathOf(const std::string& name)
{
#ifdef _WIN32
    return fs::u8path(name);
#else
    return fs::path(name);
#endif
}

}  // namespace

lvxParser::Error lvxParser::openFailure() const
{
    std::error_code error;
    const fs::file_status status = fs::status(pathOf(fileName), error);
    switch (status.type()) {
    case fs::file_type::not_found:
        return refusal(lvxMessages::open, lvxCodes::fileNotFound, lvxHints::fileNotFound());
    case fs::file_type::directory:
        return refusal(lvxMessages::open, lvxCodes::fileIsFolder, lvxHints::fileIsFolder());
    case fs::file_type::regular:
    case fs::file_type::none:
    case fs::file_type::unknown:
        return unreadableFile();
    default:
        return refusal(lvxMessages::open, lvxCodes::fileNotRegular, lvxHints::fileNotRegular());
    }
}

std::string lvxParser::sizeHint()
{
    std::uint64_t size = 0;
    if (memoryInput) {
        // A reader that stops one byte past the limit (standard input) knows
        // no more than that.
        if (memoryInput->size() > static_cast<std::size_t>(maxFileSize) + 1)
            size = memoryInput->size();
    } else {
        std::error_code error;
        const std::uintmax_t onDisk = fs::file_size(pathOf(fileName), error);
        if (!error && onDisk > static_cast<std::uintmax_t>(maxFileSize))
            size = onDisk;  // else it changed meanwhile: "more than" the limit
    }
    return lvxHints::fileTooLarge(size, false);
}

// The first bytes as they are stored tell which: none (or the byte 1A that
// ends the input), a UTF-16 or UTF-32 start, or a UTF-8 mark cut short.
lvxParser::Error lvxParser::firstBytesFailure()
{
    const std::string first = file.rawStart(4);
    const char* const text = lvxMessages::encoding;
    const int lead = first.empty() ? -1 : static_cast<unsigned char>(first[0]);
    if (lead < 0 || lead == 0x1A)
        return refusal(text, lvxCodes::fileEmpty, lvxHints::fileEmpty(lead == 0x1A));
    if (lead == 0x00 || lead == 0xFE || lead == 0xFF)
        return refusal(text, lvxCodes::utf16OrUtf32, lvxHints::utf16OrUtf32(first));
    return refusal(text, lvxCodes::brokenByteOrderMark, lvxHints::brokenByteOrderMark(first.substr(0, 3)));
}

namespace {

// The encoding that a declaration at the start of the file names, when it
// names one other than UTF-8: a file written in another encoding often says
// so there.
std::string declaredEncoding(std::string_view start)
{
    if (start.substr(0, 3) == "\xEF\xBB\xBF")
        start.remove_prefix(3);
    if (start.substr(0, 6) != "<?xml ")
        return std::string();
    start = start.substr(0, start.find('>'));
    const std::size_t at = start.find("encoding=");
    if (at == std::string_view::npos || at + 9 >= start.size())
        return std::string();
    const char quote = start[at + 9];
    const std::size_t close = start.find(quote, at + 10);
    if ((quote != '\'' && quote != '"') || close == std::string_view::npos)
        return std::string();
    const std::string value(start.substr(at + 10, close - at - 10));
    std::string upper = value;
    for (char& c : upper)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return upper == "UTF-8" ? std::string() : value;
}

}  // namespace

// The first sequence that breaks the bit patterns, with its line and column
// counted as the check counts them: a CR LF pair is one line end.
std::string lvxParser::encodingHint() const
{
    const std::string_view text = inputOf(checked);
    const std::string declared = declaredEncoding(text.substr(0, 200));
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::uint32_t line = 1;
    std::uint32_t column = 1;
    for (std::size_t i = 0; i < text.size();) {
        if (crLfAt(text, i)) {
            ++i;
            continue;
        }
        const int following = utf8::followingBytes(byte(i));
        if (following < 0)
            return lvxHints::atPlace(line, column, lvxHints::strayByte(byte(i), declared));
        std::size_t length = 1;
        for (; length <= static_cast<std::size_t>(following); ++length) {
            const std::string sequence(text.substr(i, length));
            if (i + length == text.size())
                return lvxHints::atPlace(line, column, lvxHints::cutCharacter(sequence, declared));
            if (!utf8::isContinuation(byte(i + length)))
                return lvxHints::atPlace(line, column, lvxHints::missingContinuation(sequence, declared));
        }
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            column += static_cast<std::uint32_t>(length);
        }
        i += length;
    }
    return "Die Datei enthält Bytes, die zu keinem UTF-8-Zeichen gehören.";
}
