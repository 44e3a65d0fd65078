/*
 * Carries out --fix or --diff for one checked input. repairInput looks for repairs only in inputs
 * whose document was read and found faulty. When there are none, it explains why on standard error
 * and returns the input's own check. --fix writes the corrected copy and then checks that file on
 * disk under the copy's name. --diff sends a unified diff through the sink and checks the
 * corrected bytes in memory under the input's label. Notes go to standard error so that the diff
 * on the output stays whole.
 */
#include "repair_run.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "corrected_copy.h"
#include "file_name.h"
#include "repair_texts.h"
#include "repairs.h"
#include "unified_diff.h"

namespace {

// The repairs of an input whose document the check read and found faulty.
std::vector<Repair> repairsOf(const CheckedFile& checked)
{
    const Findings& findings = checked.findings;
    // No repairs for a correct input, for one whose document was not checked, or for one that
    // could not be read.
    if (findings.ok() || !findings.documentChecked || checked.unreadable())
        return {};
    return findRepairs(checked.bytes);
}

// The name as the file functions take it: without the enclosing quotes the
// check removes.
std::string fileNameOf(const CheckedFile& checked)
{
    return lvxFileName::withoutEnclosingQuotes(checked.label);
}

void note(const std::string& name, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", name.c_str(), text.c_str());
}

void noteNothingToRepair(const CheckedFile& checked, bool fix)
{
    // A correct input gets no note at all.
    if (checked.findings.ok())
        return;
    // With --diff an unreadable input's message is printed here; with --fix it gets no note from
    // this function.
    if (checked.unreadable() && !fix)
        note("quorvel: " + checked.label, checked.result().message);
    else if (!checked.unreadable())
        note(checked.label, fix ? "nichts sicher zu korrigieren; keine Kopie geschrieben." : "nichts sicher zu korrigieren.");
}

RepairResult fix(CheckedFile checked, const Options& options, const std::vector<Repair>& repairs)
{
    // -o wins; otherwise the copy's name is derived from the input's name without quotes.
    const std::string target = options.output.empty() ? correctedCopyName(fileNameOf(checked)) : options.output;
    const FileIdentity tipFile = checked.standardInput ? identityOfStandardInput() : identityOf(fileNameOf(checked));
    const std::string problem =
        writeCorrectedCopy(applyRepairs(checked.bytes, repairs), target, tipFile, options.force);
    if (!problem.empty()) {
        note("quorvel: " + target, problem);
        // The input's own check stays the result, with trouble set so that the caller knows the
        // copy is missing.
        return RepairResult{std::move(checked), true};
    }
    note(target, repairSummary(repairs) + ".");
    // The copy is checked as written on disk, under its own name, so its findings name the copy.
    return RepairResult{checkFile(target, options.maxErrors), false};
}

// The copy as it would be, checked as the input was: under the input's name.
CheckedFile checkCopy(const CheckedFile& checked, std::string copy, std::size_t maxErrors)
{
    CheckedFile result;
    result.label = checked.label;
    result.standardInput = checked.standardInput;
    result.bytes = std::move(copy);
    lvxParser parser;
    parser.maxErrors = maxErrors;
    // Standard input is parsed without a file name; a named input gets its label, so messages name
    // it as the input's own check did.
    if (checked.standardInput) {
        parser.parseBytes(result.bytes.data(), result.bytes.size());
    } else {
        parser.fileName = checked.label;
        parser.parseMemory(result.bytes.data(), result.bytes.size());
    }
    result.findings = Findings::take(parser);
    return result;
}

RepairResult diff(const CheckedFile& checked, const Options& options, const std::vector<Repair>& repairs,
                  const ReportSink& write)
{
    // Both sides of the diff carry the same name, and the new side is marked " (korrigiert)".
    const std::string name = diffFileName(fileNameOf(checked));
    write(unifiedDiff(checked.bytes, repairs, name, name + " (korrigiert)"));
    note(checked.label, repairSummary(repairs) + ".");
    // The corrected bytes are checked in memory only; nothing is written to disk.
    return RepairResult{checkCopy(checked, applyRepairs(checked.bytes, repairs), options.maxErrors), false};
}

}  // namespace

RepairResult repairInput(CheckedFile checked, const Options& options, const ReportSink& write)
{
    const std::vector<Repair> repairs = repairsOf(checked);
    const bool fixing = options.repair == RepairMode::fix;
    if (repairs.empty()) {
        noteNothingToRepair(checked, fixing);
        return RepairResult{std::move(checked), false};
    }
    if (fixing)
        return fix(std::move(checked), options, repairs);
    return diff(checked, options, repairs, write);
}
