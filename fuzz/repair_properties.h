#pragma once

// What must hold for the safe repairs of every input, whatever its bytes:
// asserted by the check fuzz target, and replayed on the kept inputs by the
// regression test. Empty when all holds, else what went wrong.

#include <string>
#include <vector>

#include "repairs.h"

namespace lvxfuzz {

// The repairs of raw come in file order and apart, each the whole content of
// a tip between its tags, with its faults inside it; each keeps the tip's
// numbers and symbols, in their order (a sorted list: the same ones); every
// byte outside them stays; the copy's check reaches as far and finds no more
// errors; a repair of the copy finds nothing more; the fast paths on and off
// give the same repairs.
std::string repairProblems(const std::string& raw);

// The same of given repairs of raw, but for the fast paths: for the test
// that the properties refuse wrong repairs.
std::string problemsOfRepairs(const std::string& raw, const std::vector<Repair>& repairs);

}  // namespace lvxfuzz
