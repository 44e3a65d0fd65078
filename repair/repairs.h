#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Safe repairs: a corrected copy of a tip file for the mistakes that cannot
// change what is played. Only the content of a tip is ever changed, and only
// in three ways, each of which leaves the tip's numbers or symbols as they
// are:
//
//   - a number of one digit in a number list gets its leading zero (4 -> 04),
//     where it stands whole between commas or the ends of the list;
//   - the numbers of a list that is right in all but their order are sorted
//     ascending;
//   - blanks, tabs and line breaks between an item and a comma, or before
//     the first item and after the last, are removed, in a number list, a
//     toto text and a torwette text.
//
// Every tip that the every-error check reads and finds faulty is looked at,
// several in one ticket too; a tip that the check does not reach (after an
// error that ends the check, or in the rest of a ticket passed over after a
// faulty tag) is never changed. The tip file itself is never written: a
// repair is a description of an edit, made on a copy.
//
//     const std::vector<Repair> repairs = findRepairs(bytes);
//     const std::string copy = applyRepairs(bytes, repairs);
//     for (const Repair& repair : repairs)
//         for (const RepairedFault& fault : repair.faults)
//             ... repairCode(fault.kind), repairLabel(fault.kind)

// The kinds of repair, in the order the summary names them.
enum class RepairKind { leadingZero, sorted, blanks };

// A stable code of each kind, the same in every release, as the check's codes:
// "repair-leading-zero", "repair-sorted", "repair-blanks".
const char* repairCode(RepairKind kind);

// One fault put right: its kind, and where it stands in the original bytes,
// [begin, end): the digit that gets its zero, the blank run removed, or the
// numbers of the list that is sorted (from its first to its last digit).
struct RepairedFault {
    RepairKind kind;
    std::size_t begin;
    std::size_t end;
};

// One edit: the content of one tip, bytes [begin, end) of the original,
// becomes replacement. faults are what it puts right, the blank runs and
// numbers of one digit in file order, the sorting last. Edits never overlap,
// and each covers the whole content of its tip, so that an editor can offer
// one per faulty tip.
struct Repair {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string replacement;
    std::vector<RepairedFault> faults;
};

// The repairs of a tip file's bytes, in file order; empty when nothing can
// be put right safely. The bytes are checked as they are, without a name.
std::vector<Repair> findRepairs(std::string_view bytes);

// The bytes with the repairs made; every byte outside them stays as it is.
std::string applyRepairs(std::string_view bytes, const std::vector<Repair>& repairs);

// How many faults the repairs put right, of every kind and of one.
std::size_t faultCount(const std::vector<Repair>& repairs);
std::size_t faultCount(const std::vector<Repair>& repairs, RepairKind kind);
