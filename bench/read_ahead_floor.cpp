// The floor of read_floor.cpp done by two threads: a second thread reads the
// file in 64 KiB blocks into a ring of eight, a few blocks ahead, and the main
// thread touches every byte of each block once it is there. It tells what a
// checker that reads ahead on a second core can gain at most: if this costs
// more than the one-thread floor, so does any checker built that way.
//
//     quorvel_read_ahead_floor [--pinned] FILE
//
// --pinned puts the reading thread on another processor than the main
// thread's (Linux), for when the scheduler would leave both on one.
// Exit status 0 when read, 2 when not. bench/compare-floor.sh times it beside
// read_floor.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

constexpr long blockSize = 64 * 1024;
constexpr long slotCount = 8;

struct Ring {
    unsigned char blocks[slotCount][blockSize];
    ssize_t sizes[slotCount] = {};
    std::mutex lock;
    std::condition_variable changed;
    long read = 0;     // blocks the reading thread has put in
    long touched = 0;  // blocks the main thread is done with
};

void moveToAnotherProcessor()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int here = sched_getcpu();
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    if (here < 0 || count < 2)
        return;
    CPU_SET((here + 1) % count, &set);
    sched_setaffinity(0, sizeof set, &set);
}

// The last block it puts in is empty: the end of the file, or a read error.
void readAhead(int file, Ring& ring, bool pinned)
{
    if (pinned)
        moveToAnotherProcessor();
    for (long k = 0;; ++k) {
        {
            std::unique_lock<std::mutex> guard(ring.lock);
            ring.changed.wait(guard, [&] { return k - ring.touched < slotCount; });
        }
        const ssize_t got = read(file, ring.blocks[k % slotCount], blockSize);
        ring.sizes[k % slotCount] = got < 0 ? 0 : got;
        {
            std::lock_guard<std::mutex> guard(ring.lock);
            ring.read = k + 1;
        }
        ring.changed.notify_all();
        if (got <= 0)
            return;
    }
}

unsigned char touchAll(Ring& ring)
{
    unsigned char sum = 0;
    for (long k = 0;; ++k) {
        {
            std::unique_lock<std::mutex> guard(ring.lock);
            ring.changed.wait(guard, [&] { return ring.read > k; });
        }
        const ssize_t got = ring.sizes[k % slotCount];
        if (got == 0)
            return sum;
        const unsigned char* const block = ring.blocks[k % slotCount];
        for (ssize_t i = 0; i < got; ++i)
            sum = static_cast<unsigned char>(sum + block[i]);
        {
            std::lock_guard<std::mutex> guard(ring.lock);
            ring.touched = k + 1;
        }
        ring.changed.notify_all();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool pinned = argc == 3 && std::strcmp(argv[1], "--pinned") == 0;
    if (argc != 2 && !pinned) {
        std::fputs("usage: quorvel_read_ahead_floor [--pinned] FILE\n", stderr);
        return 2;
    }
    const int file = open(argv[argc - 1], O_RDONLY);
    if (file < 0)
        return 2;
    static Ring ring;
    std::thread reader(readAhead, file, std::ref(ring), pinned);
    const unsigned char sum = touchAll(ring);
    reader.join();
    close(file);
    // Stored where the compiler must keep it, so that no byte's touch is left out.
    volatile unsigned char sink = sum;
    static_cast<void>(sink);
    return 0;
}
