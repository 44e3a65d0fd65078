// The floor under the checker's time: a program that does nothing but read
// the file the way the checker reads it, in 64 KiB blocks, and touch every
// byte once. Linked like the checker (statically), so that the two differ
// only in the work of the check itself:
//
//     quorvel_read_floor FILE      exit status 0 when read, 2 when not
//
// bench/compare-floor.sh times it side by side with the whole checker.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr long blockSize = 64 * 1024;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: quorvel_read_floor FILE\n", stderr);
        return 2;
    }
    const int file = open(argv[1], O_RDONLY);
    if (file < 0)
        return 2;
    static unsigned char block[blockSize];
    unsigned char sum = 0;
    for (ssize_t got; (got = read(file, block, sizeof block)) > 0;)
        for (ssize_t i = 0; i < got; ++i)
            sum = static_cast<unsigned char>(sum + block[i]);
    close(file);
    // Stored where the compiler must keep it, so that no byte's touch is left out.
    volatile unsigned char sink = sum;
    static_cast<void>(sink);
    return 0;
}
