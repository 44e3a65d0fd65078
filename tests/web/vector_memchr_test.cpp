// The module's memchr against a search byte by byte: every length up to a few
// rounds of four vectors, every place of the byte, the byte absent, bytes
// that differ from it only in the sign bit, and values beyond a byte, which
// count by their low eight bits. Prints "N passed, N failed".
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const unsigned char* byHand(const unsigned char* p, int value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] == static_cast<unsigned char>(value))
            return p + i;
    return nullptr;
}

}  // namespace

int main()
{
    int passed = 0;
    int failed = 0;
    std::vector<unsigned char> memory(400);
    const int values[] = {0x1A, 0x00, 0xFF, 0x0D, 0x3E, 0x9A, 0x13E};
    for (const int value : values) {
        for (std::size_t start = 0; start < 17; ++start) {
            for (std::size_t size = 0; size <= 260; ++size) {
                // No place at all, then each place once; the bytes around
                // hold the same low bits with the sign bit flipped.
                for (std::size_t place = 0; place <= size; ++place) {
                    std::fill(memory.begin(), memory.end(), static_cast<unsigned char>(value ^ 0x80));
                    if (place < size)
                        memory[start + place] = static_cast<unsigned char>(value);
                    memory[start + size] = static_cast<unsigned char>(value);  // just past the end
                    const unsigned char* from = memory.data() + start;
                    const void* expected = byHand(from, value, size);
                    if (std::memchr(from, value, size) == expected) {
                        ++passed;
                    } else {
                        ++failed;
                        std::printf("value %#x, start %zu, size %zu, place %zu: wrong\n", value, start, size, place);
                    }
                }
            }
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
