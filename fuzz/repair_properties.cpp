/*
 * Checks the repairs that findRepairs proposes for an input, whatever its bytes. It first compares
 * the repairs found with the fast paths off and on. It then checks each repair's shape and what it
 * plays, and that the patched copy differs from the input only inside the repairs. It re-parses
 * both texts to compare their error counts and reach, and finally repairs the copy once more to
 * confirm nothing is left. Every check returns an empty string when all holds, else the first
 * problem found.
 */
#include "repair_properties.h"

#include <algorithm>
#include <vector>

#include "fast_paths.h"
#include "lvx_parser.h"
#include "repairs.h"

namespace lvxfuzz {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What a tip's text plays: each run of digits as its number (a leading zero
// changes none), each other byte but white space as itself. White space
// parts two runs of digits.
std::vector<std::string> playedItems(const std::string& text)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < text.size();) {
        if (isBlank(text[i])) {
            ++i;
        } else if (isDigit(text[i])) {
            std::size_t end = i;
            while (end < text.size() && isDigit(text[end]))
                ++end;
            // find_first_not_of may return a place past the run, or npos for an all-zero tail.
            // Capping it at end - 1 keeps at least the run's last digit, so "00" plays "0" rather
            // than nothing.
            const std::size_t significant = std::min(text.find_first_not_of('0', i), end - 1);
            items.push_back(text.substr(significant, end - significant));
            i = end;
        } else {
            items.push_back(std::string(1, text[i]));
            ++i;
        }
    }
    return items;
}

struct Check {
    std::size_t found;
    bool reachedEnd;
    bool documentChecked;
    std::vector<lvxParser::Error> errors;
};

Check checkOf(const std::string& bytes)
{
    lvxParser parser;
    // Same setting as in RepairedCopy. The check records the error count, how far the parse
    // reached and whether the document was checked, for checkProblems to compare.
    parser.maxErrors = 0;
    parser.parseBytes(bytes.data(), bytes.size());
    return Check{parser.errorsFound(), parser.reachedEnd(), parser.checkedDocument(), parser.errors()};
}

bool sameRepairs(const std::vector<Repair>& a, const std::vector<Repair>& b)
{
    // Faults are compared only by count, not by kind or place. The four-iterator std::equal also
    // returns false when the two lists differ in length.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Repair& x, const Repair& y) {
        return x.begin == y.begin && x.end == y.end && x.replacement == y.replacement && x.faults.size() == y.faults.size();
    });
}

std::string shapeProblems(const std::string& raw, const std::vector<Repair>& repairs)
{
    // done is the end of the previous repair. A repair may start exactly at done (touching), but
    // not before it, which would overlap.
    std::size_t done = 0;
    for (const Repair& repair : repairs) {
        const std::string where = " at " + std::to_string(repair.begin);
        if (repair.begin < done || repair.end < repair.begin || repair.end > raw.size())
            return "a repair out of order or out of the input" + where;
        // The content must sit right after a '>' and right before "</". A repair reaching the end
        // of the input fails here, because comparing the empty rest with "</" is unequal.
        if (repair.begin == 0 || raw[repair.begin - 1] != '>' || raw.compare(repair.end, 2, "</") != 0)
            return "a repair that is not the whole content of an element" + where;
        if (repair.faults.empty())
            return "a repair that puts nothing right" + where;
        for (const RepairedFault& fault : repair.faults)
            if (fault.begin < repair.begin || fault.end > repair.end || fault.end <= fault.begin)
                return "a fault outside its repair" + where;
        const std::string before = raw.substr(repair.begin, repair.end - repair.begin);
        std::vector<std::string> played = playedItems(before);
        std::vector<std::string> now = playedItems(repair.replacement);
        // When any fault is a sort, the items are compared as sorted multisets: order may change,
        // but no number may be added or lost.
        const bool sorted = std::any_of(repair.faults.begin(), repair.faults.end(),
                                        [](const RepairedFault& f) { return f.kind == RepairKind::sorted; });
        if (sorted) {
            std::sort(played.begin(), played.end());
            std::sort(now.begin(), now.end());
        }
        if (played != now)
            return "the repair of \"" + before + "\" to \"" + repair.replacement + "\" changes what is played";
        done = repair.end;
    }
    return "";
}

// The copy is the input with the repairs' bytes in place, and nothing else.
std::string copyProblems(const std::string& raw, const std::vector<Repair>& repairs, const std::string& copy)
{
    // from walks raw and at walks the copy. They drift apart by each replacement's change in
    // length.
    std::size_t from = 0;
    std::size_t at = 0;
    for (const Repair& repair : repairs) {
        if (copy.compare(at, repair.begin - from, raw, from, repair.begin - from) != 0)
            return "a byte outside the repairs changed before " + std::to_string(repair.begin);
        at += repair.begin - from;
        if (copy.compare(at, repair.replacement.size(), repair.replacement) != 0)
            return "the repair at " + std::to_string(repair.begin) + " is not in the copy";
        at += repair.replacement.size();
        from = repair.end;
    }
    // The length test comes first, so a copy with extra or missing trailing bytes fails even if
    // its prefix matches.
    if (copy.size() - at != raw.size() - from || copy.compare(at, std::string::npos, raw, from, std::string::npos) != 0)
        return "a byte after the last repair changed";
    return "";
}

std::string checkProblems(const std::string& raw, const std::string& copy)
{
    const Check before = checkOf(raw);
    const Check after = checkOf(copy);
    // Fewer errors in the copy is the expected result. Only more errors, or a different reach,
    // counts as a problem.
    if (after.found > before.found)
        return "the copy has " + std::to_string(after.found) + " errors, the input " + std::to_string(before.found);
    if (after.reachedEnd != before.reachedEnd || after.documentChecked != before.documentChecked)
        return "the copy's check reaches elsewhere than the input's";
    return "";
}

}  // namespace

std::string problemsOfRepairs(const std::string& raw, const std::vector<Repair>& repairs)
{
    // No repairs means nothing to check, so the copy, re-parse and second repair are skipped.
    if (repairs.empty())
        return "";
    std::string problems = shapeProblems(raw, repairs);
    if (!problems.empty())
        return problems;
    const std::string copy = applyRepairs(raw, repairs);
    problems = copyProblems(raw, repairs, copy);
    if (!problems.empty())
        return problems;
    problems = checkProblems(raw, copy);
    if (!problems.empty())
        return problems;
    // Repairs must be idempotent: the patched copy has nothing left to repair.
    if (!findRepairs(copy).empty())
        return "a second repair of the copy finds more";
    return "";
}

std::string repairProblems(const std::string& raw)
{
    // The slow run comes first, and the caller's fast-path setting is restored before any
    // comparison returns.
    const bool fastBefore = fastPaths::enabled();
    fastPaths::enable(false);
    const std::vector<Repair> slowly = findRepairs(raw);
    fastPaths::enable(true);
    const std::vector<Repair> repairs = findRepairs(raw);
    fastPaths::enable(fastBefore);
    if (!sameRepairs(repairs, slowly))
        return "the fast paths on and off give different repairs";
    return problemsOfRepairs(raw, repairs);
}

}  // namespace lvxfuzz
