// quorvel: checks tip files from the command line, with the validator's own
// messages, one result per file, in the format that the reader of the output
// wants: a person, an editor, a program or a CI workflow.
//
// Exit status: 0 every file is correct; 1 a file was read and fails the
// check; 2 a usage error, a file or folder that could not be read, or output
// that could not be written. The worst of these wins.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "checked_file.h"
#include "options.h"
#include "repair_run.h"
#include "report.h"
#include "terminal.h"
#include "tip_file_search.h"

namespace {

constexpr char versionText[] = "Quorvel 02.10\n";

enum Status { allCorrect = 0, checkFailed = 1, trouble = 2 };

// Why output was lost, in the program's language for the usual causes; the
// system's own words for the rare rest, since the program sets no locale.
const char* writeFailureReason(int error)
{
    switch (error) {
    case ENOSPC: return "Auf dem Gerät ist kein Speicherplatz mehr frei.";
#ifdef EDQUOT
    case EDQUOT: return "Das Speicherkontingent ist erschöpft.";
#endif
    case EFBIG: return "Die Ausgabedatei ist zu groß.";
    case EBADF: return "Die Ausgabe ist geschlossen.";
    case EPIPE: return "Das Programm, das die Ausgabe lesen sollte, hat sie geschlossen.";
    case EIO: return "Ein-/Ausgabefehler.";
    default: return std::strerror(error);
    }
}

// Standard output, watched for failure: a full disk or a closed pipe must not
// look like a clean run.
class Output {
public:
    bool write(std::string_view text)
    {
        // Once output is lost, nothing more is tried.
        if (error != 0)
            return false;
        if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
            error = errno != 0 ? errno : EIO;
        return error == 0;
    }

    bool failed() const { return error != 0; }

    // Flushes what is buffered; false (and a message on standard error) when
    // any of the output was lost.
    bool finish()
    {
        if (std::fflush(stdout) != 0 && error == 0)
            error = errno != 0 ? errno : EIO;
        if (error == 0 && std::ferror(stdout))
            error = EIO;
        if (error != 0)
            std::fprintf(stderr, "quorvel: Die Ausgabe konnte nicht geschrieben werden. %s\n",
                         writeFailureReason(error));
        return error == 0;
    }

private:
    int error = 0;
};

// One run over the named inputs.
class Run {
public:
    explicit Run(const Options& options) : options(options)
    {
        style.color = useColor(options.color);
        style.width = outputWidth();
        style.withName = options.inputs.size() > 1;
        if (options.recursive)
            for (const std::string& name : options.inputs)
                style.withName = style.withName || isFolder(name);
    }

    int checkAll()
    {
        for (const std::string& name : options.inputs) {
            if (name == "-")
                report(checkStandardInput(options.maxErrors));
            else if (isFolder(name))
                checkFolder(name);
            else
                report(checkFile(name, options.maxErrors));
            if (output.failed())
                break;  // nothing more can be told
        }
        if (options.format->countsFiles && style.withName)
            std::fputs(summaryLine(tally).c_str(), stderr);
        if (!output.finish())
            status = trouble;
        return status;
    }

private:
    // A folder is no tip file: with -r it stands for the tip files below it,
    // without it, it is named as what it is, as grep does.
    void checkFolder(const std::string& folder)
    {
        if (!options.recursive) {
            std::fprintf(stderr, "quorvel: %s: ist ein Ordner; -r prüft die *.lvx-Dateien darin.\n", folder.c_str());
            status = trouble;
            return;
        }
        const TipFileSearch found = findTipFiles(folder);
        for (const std::string& unreadable : found.unreadableFolders) {
            std::fprintf(stderr, "quorvel: %s: Ordner konnte nicht gelesen werden.\n", unreadable.c_str());
            status = trouble;
        }
        for (const std::string& file : found.files)
            if (!report(checkFile(file, options.maxErrors)))
                return;
    }

    bool report(CheckedFile checked)
    {
        // With --fix or --diff the corrected copy's check counts; only --fix shows it.
        bool shown = true;
        if (options.repair != RepairMode::none) {
            RepairResult repaired =
                repairInput(std::move(checked), options, [&](std::string_view text) { output.write(text); });
            if (repaired.trouble)
                status = trouble;
            checked = std::move(repaired.result);
            shown = options.repair == RepairMode::fix;
        }
        if (checked.unreadable()) {
            ++tally.unreadable;
            status = trouble;
        } else if (checked.result().failed()) {
            ++tally.faulty;
            if (status == allCorrect)
                status = checkFailed;
        } else {
            ++tally.correct;
            if (options.quiet)
                return true;
        }
        if (shown)
            options.format->report(checked, style, [&](std::string_view text) { output.write(text); });
        return !output.failed();
    }

    const Options& options;
    TextStyle style;
    Output output;
    Tally tally;
    int status = allCorrect;
};

int printOnly(const std::string& text)
{
    Output output;
    output.write(text);
    return output.finish() ? allCorrect : trouble;
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "quorvel: %s\n%s", options.error.c_str(), usageHint);
        return trouble;
    }
    if (options.help)
        return printOnly(usageText());
    if (options.version)
        return printOnly(versionText);
    return Run(options).checkAll();
}
