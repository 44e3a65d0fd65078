/*
 * Writes the plain-text report of one checked file through the given sink. A file with no findings
 * gets only the success message. Otherwise each error gets its message, a terminal excerpt when
 * the error has a place, and an optional hint, and a closing note tells what was left out. Each
 * error is one call to the sink, with a blank line before every error but the first. summaryLine
 * is separate: it counts files over all checks.
 */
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
    // counted(1, "Datei", "Dateien") gives "1 Datei"; zero and larger counts take the plural, as
    // in "0 Dateien".
    return std::to_string(count) + " " + (count == 1 ? one : several);
}

}  // namespace

namespace {

std::string errorText(const lvxParser::Error& error, const Excerpt& excerpt, const TextStyle& style)
{
    std::string out = error.message + '\n';
    if (error.hasPlace())
        out += renderExcerpt(excerpt, style.color, style.width);
    if (!error.hint.empty()) {
        out += style.color ? std::string(noteColor) + hintLabel + plain : std::string(hintLabel);
        out += ' ' + error.hint + '\n';
    }
    return out;
}

// What the list leaves out: the errors past the cap, and the rest of a file
// whose check stopped at an error.
std::string listEnd(const Findings& findings, const std::string& name)
{
    std::string out;
    if (const std::size_t more = findings.notKept())
        out += name + counted(more, "weiterer Fehler", "weitere Fehler") + " nicht gezeigt; --max-errors=0 zeigt alle.\n";
    if (findings.restUnchecked())
        out += name + "Die Prüfung endete beim letzten gefundenen Fehler; der Rest der Datei wurde nicht geprüft.\n";
    return out;
}

}  // namespace

void textReport(const CheckedFile& checked, const TextStyle& style, const ReportSink& write)
{
    // With withName set, every text handed to the sink is prefixed by the label and ": ", so
    // reports of several files stay apart.
    const std::string name = style.withName ? checked.label + ": " : std::string();
    const Findings& findings = checked.findings;
    if (findings.ok()) {
        write(name + successMessage + '\n');
        return;
    }
    forEachExcerpt(findings, checked.bytes, [&](std::size_t i, const Excerpt& excerpt) {
        write((i == 0 ? "" : "\n") + name + errorText(findings.errors[i], excerpt, style));
    });
    const std::string end = listEnd(findings, name);
    if (!end.empty())
        write('\n' + end);
}

std::string summaryLine(const Tally& tally)
{
    // The files checked are the sum of the three outcomes; the unreadable count is written only
    // when it is nonzero.
    const std::size_t checked = tally.correct + tally.faulty + tally.unreadable;
    std::string out = counted(checked, "Datei", "Dateien") + " geprüft: " + std::to_string(tally.correct) +
                      " korrekt, " + std::to_string(tally.faulty) + " fehlerhaft";
    if (tally.unreadable > 0)
        out += ", " + std::to_string(tally.unreadable) + " nicht lesbar";
    return out + ".\n";
}
