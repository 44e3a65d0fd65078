#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "repairs.h"

// The repair of one tip's content, judged on the content alone: the element
// says what the content is (a number list of which shape, a toto or a
// torwette text). The faults' places count from the content's first byte.
struct TipRepair {
    std::string content;
    std::vector<RepairedFault> faults;
};

// Nothing where nothing can be put right safely, or the element is no tip.
std::optional<TipRepair> repairTip(std::string_view element, std::string_view content);
