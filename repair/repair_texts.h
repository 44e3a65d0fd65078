#pragma once

#include <string>
#include <vector>

#include "repairs.h"

// The German words for the repairs, the same in every face.

// What a repair of this kind did: "führende Null ergänzt".
const char* repairLabel(RepairKind kind);

// What a repair of this kind does, as an editor offers it: "führende Null
// ergänzen".
const char* repairInstruction(RepairKind kind);

// How many places were put right, and of which kinds, in the order of
// RepairKind: "3 Stellen korrigiert: 2 × führende Null ergänzt, 1 × Zahlen
// sortiert"; "1 Stelle korrigiert: …" for one. Empty without repairs.
std::string repairSummary(const std::vector<Repair>& repairs);
