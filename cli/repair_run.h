#pragma once

#include "checked_file.h"
#include "options.h"
#include "report.h"

// --fix and --diff for one checked input (see the README, "Repairs").
//
// --fix writes the corrected copy (NAME.korrigiert.lvx beside the tip file,
// or -o), checks the written copy under its own name, and names the repairs
// on standard error; the copy's check is then the input's result. Where
// nothing can be repaired, nothing is written and the input's own check is
// the result.
//
// --diff writes the repairs to write as a unified diff and names them on
// standard error; the result is that of the copy as it would be, checked in
// memory, and is not shown.
struct RepairResult {
    CheckedFile result;    // what counts for the exit status and the tally
    bool trouble = false;  // the copy could not be written; said on standard error
};

RepairResult repairInput(CheckedFile checked, const Options& options, const ReportSink& write);
