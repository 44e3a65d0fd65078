#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    // What the action puts right: one tip's content, or, for the action that
    // applies every repair, from the first repaired tip to the last. A
    // diagnostic whose range meets it is the one the action fixes.
    Range covers;
    bool appliesAll = false;
};

// The actions for the range an editor asks about: the repair of each tip
// whose content meets it, then, where the document has any repair, the
// action that applies all of them. Empty where nothing can be repaired.
std::vector<RepairAction> repairActionsAt(std::string_view text, PositionEncoding encoding, Range asked);

// Whether two ranges share a position; a range's end counts, so that a cursor
// just behind a tip's last digit still meets it.
bool meet(const Range& a, const Range& b);
