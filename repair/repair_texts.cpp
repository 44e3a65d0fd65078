#include "repair_texts.h"

const char* repairLabel(RepairKind kind)
{
    switch (kind) {
    case RepairKind::leadingZero:
        return "führende Null ergänzt";
    case RepairKind::sorted:
        return "Zahlen sortiert";
    case RepairKind::blanks:
        break;
    }
    return "Leerraum entfernt";
}

const char* repairInstruction(RepairKind kind)
{
    switch (kind) {
    case RepairKind::leadingZero:
        return "führende Null ergänzen";
    case RepairKind::sorted:
        return "Zahlen sortieren";
    case RepairKind::blanks:
        break;
    }
    return "Leerraum entfernen";
}

std::string repairSummary(const std::vector<Repair>& repairs)
{
    const std::size_t total = faultCount(repairs);
    if (total == 0)
        return std::string();
    std::string text = std::to_string(total) + (total == 1 ? " Stelle" : " Stellen") + " korrigiert:";
    const char* separator = " ";
    for (const RepairKind kind : {RepairKind::leadingZero, RepairKind::sorted, RepairKind::blanks}) {
        if (const std::size_t count = faultCount(repairs, kind)) {
            text += separator + std::to_string(count) + " × " + repairLabel(kind);
            separator = ", ";
        }
    }
    return text;
}
