#pragma once

#include <atomic>

// Every fast path of the check and of the excerpt restates a rule of the
// step-by-step reading for the usual case: the expected tag in one
// comparison, a correct number list or toto text in one pass, runs of
// comments, CR LF pairs left to the scanner, whole windows of text, eight
// bytes at a time. Switched off, only the step-by-step reading runs, so that
// the tests and the fuzzers can run both ways and require the same answers.
//
// On by default. Switch it before checks start, not while another thread
// checks: it holds for every object of the process.
namespace fastPaths {

inline std::atomic<bool> switchedOn{true};

inline bool enabled()
{
    return switchedOn.load(std::memory_order_relaxed);
}

inline void enable(bool on)
{
    switchedOn.store(on, std::memory_order_relaxed);
}

}  // namespace fastPaths
