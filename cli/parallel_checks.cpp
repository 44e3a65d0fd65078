#include "parallel_checks.h"

#include <algorithm>

ParallelChecks::ParallelChecks(std::vector<std::string> names, std::size_t errorCap, unsigned jobs)
    : files(std::move(names)), maxErrors(errorCap)
{
    const std::size_t threadCount = std::min<std::size_t>(jobs, files.size());
    if (threadCount < 2)
        return;
    waiting.resize(2 * threadCount);
    threads.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i)
        threads.emplace_back([this] { work(); });
}

ParallelChecks::~ParallelChecks()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

// A thread takes up the next file while its result has a free slot: the
// results before it, up to a window's length, have been handed out.
bool ParallelChecks::mayTakeUp() const
{
    return takenUp < files.size() && takenUp < handedOut + waiting.size();
}

void ParallelChecks::work()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || takenUp == files.size() || mayTakeUp(); });
        if (stopping || takenUp == files.size())
            return;
        const std::size_t index = takenUp++;
        lock.unlock();
        CheckedFile checked = checkFile(files[index], maxErrors);
        lock.lock();
        waiting[index % waiting.size()] = std::move(checked);
        changed.notify_all();
    }
}

CheckedFile ParallelChecks::next()
{
    if (threads.empty())
        return checkFile(files[handedOut++], maxErrors);
    std::unique_lock<std::mutex> lock(mutex);
    std::optional<CheckedFile>& slot = waiting[handedOut % waiting.size()];
    changed.wait(lock, [&slot] { return slot.has_value(); });
    CheckedFile checked = std::move(*slot);
    slot.reset();
    ++handedOut;
    changed.notify_all();
    return checked;
}
