/*
 * Turns the safe tip repairs of a document into editor code actions. findRepairs supplies byte
 * ranges, and PositionFinder maps them to positions in the client's encoding. RepairedCopy
 * re-parses the fully repaired text to learn which diagnostics each repair clears. The result is
 * one action per repair whose range meets the requested range, plus one final action that applies
 * every repair at once.
 */
#include "code_actions.h"

#include <algorithm>

#include "lvx_parser.h"
#include "repair_texts.h"
#include "repairs.h"

namespace {

// Inclusive comparison: equal positions count as not after, so touching ranges meet.
bool notAfter(Position a, Position b)
{
    return a.line < b.line || (a.line == b.line && a.character <= b.character);
}

// "Tipp sicher korrigieren: führende Null ergänzen (2 ×), Zahlen sortieren"
std::string titleOf(const Repair& repair)
{
    // Kinds are listed in the fixed order leadingZero, sorted, blanks, and kinds without a fault
    // are skipped. Faults of any other kind add nothing, and the title then keeps only its colon.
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

// Where each repaired tip lies in the copy, and which errors the copy has:
// enough to tell whether an error of a tip is gone after its repair.
class RepairedCopy {
public:
    // Only a reference to repairs is kept, so the vector must outlive this object. Errors without
    // a place are dropped, since they cannot fall inside a tip.
    explicit RepairedCopy(std::string_view text, const std::vector<Repair>& repairs) : repairs(repairs)
    {
        const std::string copy = applyRepairs(text, repairs);
        lvxParser parser;
        parser.maxErrors = 0;
        parser.parseBytes(copy.data(), copy.size());
        for (const lvxParser::Error& error : parser.errors())
            if (error.hasPlace())
                errors.push_back(error);
        // Worked example: a repair at 10..15 with a 7-byte replacement adds 2 to shift, so a later
        // repair at 30 starts at 32 in the copy.
        std::int64_t shift = 0;
        for (const Repair& repair : repairs) {
            const auto begin = static_cast<std::uint64_t>(static_cast<std::int64_t>(repair.begin) + shift);
            tipsInCopy.push_back({begin, begin + repair.replacement.size()});
            shift += static_cast<std::int64_t>(repair.replacement.size()) -
                     static_cast<std::int64_t>(repair.end - repair.begin);
        }
    }

    // The repair whose tip holds the diagnostic's place, if its complaint is
    // gone from the copy: no error of its code is left in that tip.
    std::optional<std::size_t> repairThatCures(const Diagnostic& diagnostic) const
    {
        // A diagnostic without an offset is never tied to a repair.
        if (!diagnostic.offset)
            return std::nullopt;
        const auto tip = std::find_if(repairs.begin(), repairs.end(), [&](const Repair& repair) {
            return repair.begin <= *diagnostic.offset && *diagnostic.offset < repair.end;
        });
        if (tip == repairs.end())
            return std::nullopt;
        const auto index = static_cast<std::size_t>(tip - repairs.begin());
        const std::uint64_t begin = tipsInCopy[index].first;
        const std::uint64_t end = tipsInCopy[index].second;
        const bool left = std::any_of(errors.begin(), errors.end(), [&](const lvxParser::Error& error) {
            // The end is inclusive, so an error reported just past the repaired tip still counts
            // as left.
            return error.code == diagnostic.code && begin <= error.offset && error.offset <= end;
        });
        return left ? std::nullopt : std::optional<std::size_t>(index);
    }

private:
    const std::vector<Repair>& repairs;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> tipsInCopy;
    std::vector<lvxParser::Error> errors;
};

}  // namespace

// An empty asked range, a cursor, at either edge of an edit meets it.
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
    std::vector<std::vector<Diagnostic>> cures(repairs.size());
    std::vector<Diagnostic> curedByAll;
    const RepairedCopy copy(text, repairs);
    for (Diagnostic& diagnostic : diagnosticsOf(text, encoding)) {
        if (const std::optional<std::size_t> repair = copy.repairThatCures(diagnostic)) {
            // The diagnostic is copied into its repair's list, then moved into the all-repairs
            // list, so each cured diagnostic appears in both.
            cures[*repair].push_back(diagnostic);
            curedByAll.push_back(std::move(diagnostic));
        }
    }

    std::vector<RepairAction> actions;
    // Only repairs meeting the asked range get their own action, marked false.
    for (std::size_t i = 0; i < repairs.size(); ++i)
        if (meet(edits[i].range, asked))
            actions.push_back(RepairAction{titleOf(repairs[i]), {edits[i]}, std::move(cures[i]), false});
    // The action for all repairs is always appended last, marked true, even when no single repair
    // met the asked range.
    actions.push_back(RepairAction{titleOfAll(repairs), std::move(edits), std::move(curedByAll), true});
    return actions;
}
