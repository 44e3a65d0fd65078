// A second floor, above the one of read_floor.cpp: a program that reads the
// file as the checker does, in 64 KiB blocks, and finds every tag's '<' and
// its '>' in order, and does nothing else: no rule, no UTF-8, no line count.
// Any check that looks at each tag pays at least this. Two ways to find them:
//
//     quorvel_tag_floor --memchr FILE   one library memchr for each '<' and '>',
//                                       as the checker finds the end of a comment
//     quorvel_tag_floor --masks FILE    a bit mask of the '<' and '>' of each 64
//                                       bytes, sixteen bytes a compare, each bit
//                                       then visited in order
//
// Prints the number of tags; exit status 0 when read, 2 when not.
// bench/compare-floor.sh times both beside read_floor and the checker.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr long blockSize = 64 * 1024;

struct Tags {
    std::uint64_t count = 0;
    bool inside = false;  // a '<' was found whose '>' is still due

    // The bracket that was due: a tag begins or ends.
    void toggle()
    {
        inside = !inside;
        count += inside;
    }

    // Any '<' or '>' in order: one inside a tag, or a '>' outside one, is
    // stepped over, as a search for the bracket that is due would.
    void take(char bracket)
    {
        if ((bracket == '<') != inside)
            toggle();
    }
};

// memchr finds only the bracket that is due, so its byte need not be read
// again: that would put a load between one search and the next.
void findWithMemchr(const char* p, const char* end, Tags& tags)
{
    while (const void* found = std::memchr(p, tags.inside ? '>' : '<', static_cast<std::size_t>(end - p))) {
        tags.toggle();
        p = static_cast<const char*>(found) + 1;
    }
}

// One bit for each byte of the 64 at p that is '<' or '>'.
std::uint64_t angleBrackets(const char* p)
{
#ifdef __SSE2__
    const __m128i open = _mm_set1_epi8('<');
    const __m128i close = _mm_set1_epi8('>');
    std::uint64_t mask = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i either = _mm_or_si128(_mm_cmpeq_epi8(bytes, open), _mm_cmpeq_epi8(bytes, close));
        mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(either))) << (16 * k);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i)
        mask |= static_cast<std::uint64_t>(p[i] == '<' || p[i] == '>') << i;
    return mask;
#endif
}

void findWithMasks(const char* p, const char* end, Tags& tags)
{
    for (; end - p >= 64; p += 64)
        for (std::uint64_t mask = angleBrackets(p); mask != 0; mask &= mask - 1)
            tags.take(p[__builtin_ctzll(mask)]);
    for (; p != end; ++p)
        if (*p == '<' || *p == '>')
            tags.take(*p);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool masks = argc == 3 && std::strcmp(argv[1], "--masks") == 0;
    if (argc != 3 || (!masks && std::strcmp(argv[1], "--memchr") != 0)) {
        std::fputs("usage: quorvel_tag_floor --memchr|--masks FILE\n", stderr);
        return 2;
    }
    const int file = open(argv[2], O_RDONLY);
    if (file < 0)
        return 2;
    static char block[blockSize];
    Tags tags;
    for (ssize_t got; (got = read(file, block, sizeof block)) > 0;) {
        if (masks)
            findWithMasks(block, block + got, tags);
        else
            findWithMemchr(block, block + got, tags);
    }
    close(file);
    std::printf("%llu\n", static_cast<unsigned long long>(tags.count));
    return 0;
}
