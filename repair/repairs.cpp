/*
 * Parses the bytes, collects the faulty tips and repairs each one whose content stands between its
 * own tags. The fault places are moved from content offsets to file offsets. applyRepairs then
 * splices the replacements into a copy, and the faultCount overloads count what the repairs put
 * right.
 */
#include "repairs.h"

#include "lvx_parser.h"
#include "tip_repair.h"

const char* repairCode(RepairKind kind)
{
    switch (kind) {
    case RepairKind::leadingZero:
        return "repair-leading-zero";
    case RepairKind::sorted:
        return "repair-sorted";
    case RepairKind::blanks:
        // The blanks case breaks out to the return after the switch, so every path returns a code.
        break;
    }
    return "repair-blanks";
}

namespace {

// The check read the tip's opening tag whole; its content is repaired only
// where its own closing tag follows too, so that the content's end is
// certain: before a comment, another tag or the end of the input, a number
// might go on.
bool isWholeElement(std::string_view bytes, const lvxParser::FaultyTip& tip)
{
    const std::string opening = "<" + std::string(tip.element) + ">";
    const std::string closing = "</" + std::string(tip.element) + ">";
    // The bounds come first so the substr calls never start past the bytes; a closing tag cut
    // short by the end of the bytes compares unequal.
    return tip.begin >= opening.size() && tip.begin <= tip.end && tip.end <= bytes.size() &&
           bytes.substr(tip.begin - opening.size(), opening.size()) == opening &&
           bytes.substr(tip.end, closing.size()) == closing;
}

}  // namespace

std::vector<Repair> findRepairs(std::string_view bytes)
{
    lvxParser parser;
    parser.maxErrors = 0;
    parser.keepFaultyTips = true;
    parser.parseBytes(bytes.data(), bytes.size());
    std::vector<Repair> repairs;
    for (const lvxParser::FaultyTip& tip : parser.faultyTips()) {
        if (!isWholeElement(bytes, tip))
            continue;
        const auto begin = static_cast<std::size_t>(tip.begin);
        const auto end = static_cast<std::size_t>(tip.end);
        std::optional<TipRepair> repaired = repairTip(tip.element, bytes.substr(begin, end - begin));
        if (!repaired)
            continue;
        // repairTip counts places from the content's first byte; adding begin makes them offsets
        // in the whole file.
        for (RepairedFault& fault : repaired->faults) {
            fault.begin += begin;
            fault.end += begin;
        }
        repairs.push_back(Repair{begin, end, std::move(repaired->content), std::move(repaired->faults)});
    }
    return repairs;
}

std::string applyRepairs(std::string_view bytes, const std::vector<Repair>& repairs)
{
    std::string copy;
    copy.reserve(bytes.size());
    std::size_t done = 0;
    for (const Repair& repair : repairs) {
        // Each repair must begin at or after the end of the one before. The bytes since that end
        // are copied, then the replacement. For example, "<t>4,1</t>" with [3,6) repaired to
        // "01,04" gives "<t>01,04</t>".
        copy.append(bytes.substr(done, repair.begin - done));
        copy += repair.replacement;
        done = repair.end;
    }
    copy.append(bytes.substr(done));
    return copy;
}

std::size_t faultCount(const std::vector<Repair>& repairs)
{
    std::size_t count = 0;
    for (const Repair& repair : repairs)
        count += repair.faults.size();
    return count;
}

std::size_t faultCount(const std::vector<Repair>& repairs, RepairKind kind)
{
    std::size_t count = 0;
    for (const Repair& repair : repairs)
        for (const RepairedFault& fault : repair.faults)
            count += fault.kind == kind ? 1 : 0;
    return count;
}
