#include "parallel_checks.h"

#include <algorithm>

ParallelChecks::ParallelChecks(std::vector<std::string> names, std::size_t errorCap, unsigned jobs)
    : files(std::move(names)), maxErrors(errorCap)
{
    const std::size_t threads = std::max<std::size_t>(1, std::min<std::size_t>(jobs, files.size()));
    waiting.resize(resultsPerJob * threads);
    helpers.reserve(threads - 1);
    for (std::size_t i = 1; i < threads; ++i)
        helpers.emplace_back([this] { work(); });
}

ParallelChecks::~ParallelChecks()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    roomFreed.notify_all();
    for (std::thread& helper : helpers)
        helper.join();
}

// A file may be taken up while its result has a free slot: the results of
// the files a window before it have been handed out.
bool ParallelChecks::mayTakeUp() const
{
    return takenUp < files.size() && takenUp < handedOut + waiting.size();
}

// Checks the next file that nobody has taken up, without the lock, and
// leaves its result in its slot, waking the asker if it waits for it.
void ParallelChecks::checkNextFile(std::unique_lock<std::mutex>& lock)
{
    const std::size_t index = takenUp++;
    lock.unlock();
    CheckedFile checked = checkFile(files[index], maxErrors);
    lock.lock();
    waiting[index % waiting.size()] = std::move(checked);
    if (askerAsleep && index == handedOut)
        resultDone.notify_one();
}

void ParallelChecks::work()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping && takenUp < files.size()) {
        if (mayTakeUp()) {
            checkNextFile(lock);
        } else {
            ++helpersAsleep;
            roomFreed.wait(lock);
            --helpersAsleep;
        }
    }
}

CheckedFile ParallelChecks::next()
{
    std::unique_lock<std::mutex> lock(mutex);
    std::optional<CheckedFile>& slot = waiting[handedOut % waiting.size()];
    while (!slot.has_value()) {
        if (mayTakeUp()) {
            checkNextFile(lock);
        } else {
            askerAsleep = true;
            resultDone.wait(lock);
            askerAsleep = false;
        }
    }
    CheckedFile checked = std::move(*slot);
    slot.reset();
    ++handedOut;
    if (helpersAsleep > 0 && takenUp - handedOut <= waiting.size() / 2)
        roomFreed.notify_all();
    return checked;
}
