// quorvel: checks tip files from the command line, with the validator's own
// messages, one result per file, in the format that the reader of the output
// wants: a person, an editor, a program or a CI workflow.
//
// Exit status: 0 every file is correct; 1 a file was read and fails the
// check; 2 a usage error, a file or folder that could not be read, or output
// that could not be written. The worst of these wins.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "check_steps.h"
#include "checked_file.h"
#include "options.h"
#include "parallel_checks.h"
#include "repair_run.h"
#include "report.h"
#include "serve.h"
#include "terminal.h"
#include "tip_file_search.h"
#include "version.h"

namespace {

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
        const OutputFormat& format = *options.format;
        const ReportSink write = [&](std::string_view text) { output.write(text); };
        const std::vector<CheckStep> steps = checkSteps(options.inputs, options.recursive);
        ParallelChecks checks(filesToCheck(steps), options.maxErrors, jobs());
        if (format.begin != nullptr)
            format.begin(write);
        for (const CheckStep& step : steps) {
            take(step, checks);
            if (output.failed())
                break;  // nothing more can be told
        }
        if (format.end != nullptr)
            format.end(write);
        if (format.countsFiles && style.withName)
            std::fputs(summaryLine(tally).c_str(), stderr);
        if (!output.finish())
            status = trouble;
        return status;
    }

private:
    // As many files side by side as asked for, or as there are processors.
    unsigned jobs() const
    {
        if (options.jobs != 0)
            return options.jobs;
        return std::max(1u, std::thread::hardware_concurrency());
    }

    // Each step in its turn: its result, or a folder that cannot be checked
    // named as what it is (without -r, as grep does).
    void take(const CheckStep& step, ParallelChecks& checks)
    {
        switch (step.kind) {
        case CheckStep::Kind::file:
            report(checks.next());
            break;
        case CheckStep::Kind::standardInput:
            // Read in its turn, so that a second "-" finds what the first left.
            report(checkStandardInput(options.maxErrors));
            break;
        case CheckStep::Kind::folderWithoutRecursion:
            std::fprintf(stderr, "quorvel: %s: ist ein Ordner; -r prüft die *.lvx-Dateien darin.\n",
                         step.name.c_str());
            status = trouble;
            break;
        case CheckStep::Kind::unreadableFolder:
            std::fprintf(stderr, "quorvel: %s: Ordner konnte nicht gelesen werden.\n", step.name.c_str());
            status = trouble;
            break;
        }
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
        if (shown) {
            // The separator goes before an input's output once an earlier
            // input wrote any.
            const char* separator = options.format->separator;
            bool wrote = false;
            options.format->report(checked, style, [&](std::string_view text) {
                if (text.empty())
                    return;
                if (!wrote && anyWritten && separator != nullptr)
                    output.write(separator);
                wrote = true;
                output.write(text);
            });
            anyWritten = anyWritten || wrote;
        }
        return !output.failed();
    }

    const Options& options;
    TextStyle style;
    Output output;
    Tally tally;
    bool anyWritten = false;  // an input's report wrote something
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
        return printOnly(std::string("Quorvel ") + quorvelVersion + "\n");
    if (options.lsp)
        return serveLanguageClientOnStandardStreams();
    return Run(options).checkAll();
}
