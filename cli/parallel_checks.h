#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "checked_file.h"

// The files of a call checked side by side on several threads, each with a
// validator of its own, and their results handed out in the order of the
// list, as if they had been checked one after the other. At most twice as
// many results as threads wait for their turn: a call over ten thousand files
// holds a few of them at a time, not all. With one job, or one file, each
// file is checked when its result is asked for, on the asking thread.
class ParallelChecks {
public:
    ParallelChecks(std::vector<std::string> files, std::size_t maxErrors, unsigned jobs);
    // The threads finish the file at hand; the files after it are not checked.
    ~ParallelChecks();
    ParallelChecks(const ParallelChecks&) = delete;
    ParallelChecks& operator=(const ParallelChecks&) = delete;

    // The result of the next file of the list, once it is checked.
    CheckedFile next();

private:
    void work();
    bool mayTakeUp() const;

    const std::vector<std::string> files;
    const std::size_t maxErrors;
    // The results that wait for their turn: file i's in slot i % size.
    std::vector<std::optional<CheckedFile>> waiting;
    std::size_t takenUp = 0;   // the files a thread has begun to check
    std::size_t handedOut = 0; // the results handed out by next()
    bool stopping = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::thread> threads;
};
