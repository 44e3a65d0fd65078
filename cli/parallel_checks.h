#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "checked_file.h"

// The files of a call checked side by side, each with a validator of its own,
// and their results handed out in the order of the list, as if they had been
// checked one after the other. The thread that asks for the results checks
// files too while the one it needs is not done, so that jobs - 1 threads
// more suffice. At most a window of results waits for its turn (resultsPerJob
// for each job): a call over ten thousand files holds a few of them at a
// time, not all.
class ParallelChecks {
public:
    static constexpr std::size_t resultsPerJob = 8;

    ParallelChecks(std::vector<std::string> files, std::size_t maxErrors, unsigned jobs);
    // The threads finish the file at hand; the files after it are not checked.
    ~ParallelChecks();
    ParallelChecks(const ParallelChecks&) = delete;
    ParallelChecks& operator=(const ParallelChecks&) = delete;

    // The result of the next file of the list.
    CheckedFile next();

private:
    void work();
    bool mayTakeUp() const;
    void checkNextFile(std::unique_lock<std::mutex>& lock);

    const std::vector<std::string> files;
    const std::size_t maxErrors;
    // The results that wait for their turn: file i's in slot i % size.
    std::vector<std::optional<CheckedFile>> waiting;
    std::size_t takenUp = 0;    // the files that a thread has begun to check
    std::size_t handedOut = 0;  // the results handed out by next()
    bool stopping = false;
    // Threads sleep only when there is nothing they may do, and are woken
    // only when there is: the asker when its result is done, the others once
    // half the window is free again.
    bool askerAsleep = false;
    std::size_t helpersAsleep = 0;
    std::condition_variable resultDone;
    std::condition_variable roomFreed;
    std::mutex mutex;
    std::vector<std::thread> helpers;
};
