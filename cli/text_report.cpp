#include "checked_file.h"
#include "report.h"
#include "result_texts.h"
#include "terminal_excerpt.h"

namespace {

// The label of a hint, coloured as clang colours a "note".
constexpr char hintLabel[] = "Hinweis:";
constexpr char noteColor[] = "\x1b[0;1;30m";
constexpr char plain[] = "\x1b[0m";

std::string counted(std::size_t count, const char* one, const char* several)
{
    return std::to_string(count) + " " + (count == 1 ? one : several);
}

}  // namespace

std::string textReport(const CheckedFile& checked, const TextStyle& style)
{
    const lvxParser::Error& result = checked.result;
    std::string out = style.withName ? checked.label + ": " : std::string();
    out += result.failed() ? result.message : std::string(successMessage);
    out += '\n';
    if (result.hasPlace())
        out += renderExcerpt(checked.excerpt(), style.color, style.width);
    if (!result.hint.empty()) {
        out += style.color ? std::string(noteColor) + hintLabel + plain : std::string(hintLabel);
        out += ' ' + result.hint + '\n';
    }
    return out;
}

std::string summaryLine(const Tally& tally)
{
    const std::size_t checked = tally.correct + tally.faulty + tally.unreadable;
    std::string out = counted(checked, "Datei", "Dateien") + " geprüft: " + std::to_string(tally.correct) +
                      " korrekt, " + std::to_string(tally.faulty) + " fehlerhaft";
    if (tally.unreadable > 0)
        out += ", " + std::to_string(tally.unreadable) + " nicht lesbar";
    return out + ".\n";
}
