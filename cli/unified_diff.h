#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "repairs.h"

// The repairs of a file as a unified diff, as `diff -u` writes it: the
// header lines "--- OLD" and "+++ NEW", then hunks with three lines of
// context, changes closer than that joined into one hunk. Lines end at LF
// (a CR before it belongs to the line); a last line without one is marked
// "\ No newline at end of file". Empty without repairs.
std::string unifiedDiff(std::string_view original, const std::vector<Repair>& repairs, const std::string& oldLabel,
                        const std::string& newLabel);

// A file name as diff writes it in a header: as it is, or where it holds a
// blank, a quote, a backslash, a control character or a byte beyond ASCII,
// in double quotes with C escapes, which patch and git apply read back.
std::string diffFileName(const std::string& name);
