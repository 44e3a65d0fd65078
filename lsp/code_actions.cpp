#include "code_actions.h"

#include "repair_texts.h"
#include "repairs.h"

namespace {

bool notAfter(Position a, Position b)
{
    return a.line < b.line || (a.line == b.line && a.character <= b.character);
}

// "Tipp sicher korrigieren: führende Null ergänzen (2 ×), Zahlen sortieren"
std::string titleOf(const Repair& repair)
{
    std::string title = "Tipp sicher korrigieren:";
    const char* separator = " ";
    for (const RepairKind kind : {RepairKind::leadingZero, RepairKind::sorted, RepairKind::blanks}) {
        std::size_t count = 0;
        for (const RepairedFault& fault : repair.faults)
            count += fault.kind == kind ? 1 : 0;
        if (count == 0)
            continue;
        title += separator;
        title += repairInstruction(kind);
        if (count > 1)
            title += " (" + std::to_string(count) + " ×)";
        separator = ", ";
    }
    return title;
}

// "Alle sicheren Korrekturen anwenden (3 Stellen korrigiert: 2 × …)"
std::string titleOfAll(const std::vector<Repair>& repairs)
{
    return "Alle sicheren Korrekturen anwenden (" + repairSummary(repairs) + ")";
}

}  // namespace

bool meet(const Range& a, const Range& b)
{
    return notAfter(a.start, b.end) && notAfter(b.start, a.end);
}

std::vector<RepairAction> repairActionsAt(std::string_view text, PositionEncoding encoding, Range asked)
{
    const std::vector<Repair> repairs = findRepairs(text);
    if (repairs.empty())
        return {};
    // The repairs come in file order, so their places are found in one pass.
    PositionFinder positions(text, encoding);
    std::vector<TextEdit> edits;
    for (const Repair& repair : repairs) {
        const Position start = positions.at(repair.begin);
        edits.push_back(TextEdit{Range{start, positions.at(repair.end)}, repair.replacement});
    }

    std::vector<RepairAction> actions;
    for (std::size_t i = 0; i < repairs.size(); ++i)
        if (meet(edits[i].range, asked))
            actions.push_back(RepairAction{titleOf(repairs[i]), {edits[i]}, edits[i].range, false});
    const Range all{edits.front().range.start, edits.back().range.end};
    actions.push_back(RepairAction{titleOfAll(repairs), std::move(edits), all, true});
    return actions;
}
