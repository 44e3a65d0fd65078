/*
 * Gives the German label and instruction of each repair kind from one table, indexed by the kind's
 * value. Builds the summary line that counts the faults of every kind.
 */
#include "repair_texts.h"

namespace {

// The words of each kind, in the order of RepairKind.
struct KindWords {
    const char* label;
    const char* instruction;
};
// The rows must keep the enum's order, because wordsOf indexes them by each enumerator's integer
// value.
constexpr KindWords kindWords[] = {
    {"führende Null ergänzt", "führende Null ergänzen"},
    {"Zahlen sortiert", "Zahlen sortieren"},
    {"Leerraum entfernt", "Leerraum entfernen"},
};

const KindWords& wordsOf(RepairKind kind)
{
    return kindWords[static_cast<int>(kind)];
}

}  // namespace

const char* repairLabel(RepairKind kind)
{
    return wordsOf(kind).label;
}

const char* repairInstruction(RepairKind kind)
{
    return wordsOf(kind).instruction;
}

std::string repairSummary(const std::vector<Repair>& repairs)
{
    const std::size_t total = faultCount(repairs);
    if (total == 0)
        return std::string();
    // Two leading zeros and one sorting give "3 Stellen korrigiert: 2 × führende Null ergänzt, 1 ×
    // Zahlen sortiert".
    std::string text = std::to_string(total) + (total == 1 ? " Stelle" : " Stellen") + " korrigiert:";
    const char* separator = " ";
    // A kind with no faults is left out, and the separator turns into a comma only after the first
    // kind is named.
    for (const RepairKind kind : {RepairKind::leadingZero, RepairKind::sorted, RepairKind::blanks}) {
        if (const std::size_t count = faultCount(repairs, kind)) {
            text += separator + std::to_string(count) + " × " + repairLabel(kind);
            separator = ", ";
        }
    }
    return text;
}
