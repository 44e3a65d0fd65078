#pragma once

#include <cstdint>
#include <string>

struct Excerpt;

// The excerpt as the window shows it in its excerpt view: three pieces, the
// faulty one in red, with CR LF line ends, so that the view counts positions
// exactly as the strings do; a piece cut after its third line ends in CR and
// "...", and a piece at the end of the input is the end-of-file marker.
class ErrorExcerpt {
public:
    // Stands for the faulty piece when the error lies at the end of the input:
    // the middle dot of Windows-1252.
    static constexpr char endOfFileMarker = '\xB7';

    // Lines of context before and after the error line.
    static constexpr std::int32_t contextLines = 3;

    ErrorExcerpt() = default;
    explicit ErrorExcerpt(const Excerpt& excerpt);

    std::uint32_t startLine = 1;  // number of the first line shown
    std::uint32_t endLine = 1;    // number of the line after the last line shown
    std::string textBefore;
    std::string errorText;
    std::string textAfter;
};
