#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"
#include "positions.h"

// The safe repairs of a document as an editor offers them: one quick fix for
// each faulty tip that can be put right, and one that puts right all of them.
// Each edit replaces the whole content of one tip, as the repairs of the
// command line and the page do, so that the editor's result is byte for byte
// what quorvel --fix writes.

struct TextEdit {
    Range range;
    std::string newText;
};

struct RepairAction {
    std::string title;
    // The edits, in file order, their ranges in the text as it is (as the
    // protocol wants them: no edit sees another's).
    std::vector<TextEdit> edits;
    // The document's diagnostics that the action cures: those of its tips
    // whose complaint, the same code in the same tip, is gone from the
    // repaired copy. A tip may hold a fault beyond repair beside one that is
    // put right; its diagnostic is then not claimed.
    std::vector<Diagnostic> cures;
    bool appliesAll = false;
};

// The actions for the range an editor asks about: the repair of each tip
// whose content meets it, then, where the document has any repair, the
// action that applies all of them. Empty where nothing can be repaired.
std::vector<RepairAction> repairActionsAt(std::string_view text, PositionEncoding encoding, Range asked);

// Whether two ranges share a position; a range's end counts, so that a cursor
// just behind a tip's last digit still meets it.
bool meet(const Range& a, const Range& b);
