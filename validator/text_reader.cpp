#include "text_reader.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "byte_words.h"
#include "fast_paths.h"
#include "utf8.h"
#include "wide_name.h"

#ifndef _WIN32
#include <filesystem>
#endif

namespace {

bool isRegularFile(const std::string& name)
{
#ifdef _WIN32
    // Windows has no FIFOs to block on, and opening refuses directories itself;
    // std::filesystem would also read the name in the ANSI code page, not as UTF-8.
    (void)name;
    return true;
#else
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(name), error);
#endif
}

}  // namespace

TextReader::~TextReader()
{
    close();
}

bool TextReader::open(const std::string& name)
{
    close();
    if (!isRegularFile(name))
        return false;
#ifdef _WIN32
    // Names are UTF-8; only the wide open reaches every name that Windows has.
    file = _wfopen(wideName(name).c_str(), L"rb");
#else
    file = std::fopen(name.c_str(), "rb");
#endif
    if (file == nullptr)
        return false;
    // Blocks go straight into our own buffer; the stream's buffer would be a second copy.
    std::setvbuf(file, nullptr, _IONBF, 0);
    resetWindow();
    return true;
}

void TextReader::openMemory(const char* data, std::size_t size)
{
    close();
    memory = data != nullptr ? data : "";
    memorySize = size;
    memoryPos = 0;
    resetWindow();
}

void TextReader::close()
{
    if (file != nullptr)
        std::fclose(file);
    file = nullptr;
    memory = nullptr;
    memorySize = memoryPos = 0;
    pos = end = nullptr;
    rawLimit = UINT64_MAX;
    utf8Checked = false;
    crLfKept = false;
}

void TextReader::resetWindow()
{
    if (!buffer)
        buffer.reset(new char[blockSize]);
    windowStart = pos = end = buffer.get();
    carriedCr = sourceDone = ended = exceeded = brokenUtf8 = false;
    mayHoldNul = mayHoldCr = true;
    pendingUtf8 = 0;
    rawCount = 0;
    delivered = 0;
}

std::optional<bool> TextReader::holdsMoreThan(long bytes)
{
    bool more = false;
    if (memory != nullptr) {
        more = memorySize > static_cast<std::size_t>(bytes);
    } else {
        // Probing for a byte past the limit needs no 64-bit offset type, which
        // the narrow stream functions do not offer everywhere.
        if (file == nullptr || std::fseek(file, bytes, SEEK_SET) != 0)
            return std::nullopt;
        more = std::fgetc(file) != EOF;
        if (std::ferror(file) || std::fseek(file, 0, SEEK_SET) != 0)
            return std::nullopt;
    }
    rewind(0);
    return more;
}

bool TextReader::readAll(std::string& into, std::uint64_t maxBytes)
{
    rewind(0);
    into.clear();
    // Room for the whole file at once: growing by doubling would hold it
    // twice for a moment.
    std::uint64_t expected = 0;
    if (memory != nullptr) {
        expected = memorySize;
    } else if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        expected = size > 0 ? static_cast<std::uint64_t>(size) : 0;
        rewind(0);
    }
    into.reserve(static_cast<std::size_t>(std::min(expected + 1, maxBytes)));
    std::size_t got = 0;
    for (;;) {
        // The whole file in one read where its size is known, and a byte
        // more to see that it ends there; a file that grew is read on in
        // blocks.
        const std::uint64_t room = maxBytes - got;
        const std::uint64_t wanted = got == 0 && expected > 0 ? expected + 1 : blockSize;
        const std::size_t chunk = static_cast<std::size_t>(std::min(room, wanted));
        if (chunk == 0)
            break;
        into.resize(got + chunk);
        std::size_t n = 0;
        if (memory != nullptr) {
            n = std::min(chunk, memorySize - std::min(memorySize, got));
            std::memcpy(&into[got], memory + got, n);
        } else {
            n = std::fread(&into[got], 1, chunk, file);
        }
        got += n;
        if (n < chunk)
            break;
    }
    into.resize(got);
    const bool failed = memory == nullptr && std::ferror(file) != 0;
    rewind(0);
    return !failed;
}

std::string TextReader::rawStart(std::size_t bytes)
{
    std::string start(bytes, '\0');
    std::size_t got = 0;
    if (memory != nullptr) {
        got = std::min(bytes, memorySize);
        std::memcpy(&start[0], memory, got);
    } else if (file != nullptr && std::fseek(file, 0, SEEK_SET) == 0) {
        got = std::fread(&start[0], 1, bytes, file);
    }
    start.resize(got);
    rewind(0);
    return start;
}

void TextReader::rewind(long offset)
{
    if (!isOpen())
        return;
    resetWindow();
    if (memory != nullptr) {
        memoryPos = std::min(static_cast<std::size_t>(offset), memorySize);
    } else {
        std::clearerr(file);
        if (std::fseek(file, offset, SEEK_SET) != 0)
            sourceDone = true;  // a failed seek reads as the end of the input
    }
    rawCount = static_cast<std::uint64_t>(offset);
}

// One byte more than the limit allows, so that a source over it shows.
std::size_t TextReader::allowedByLimit(std::size_t wanted) const
{
    if (rawLimit == UINT64_MAX)
        return wanted;
    const std::uint64_t allowed = rawCount > rawLimit ? 0 : rawLimit + 1 - rawCount;
    return wanted > allowed ? static_cast<std::size_t>(allowed) : wanted;
}

std::size_t TextReader::readRaw(char* to, std::size_t wanted)
{
    wanted = allowedByLimit(wanted);
    std::size_t got = 0;
    if (memory != nullptr) {
        got = std::min(wanted, memorySize - memoryPos);
        std::memcpy(to, memory + memoryPos, got);
        memoryPos += got;
    } else if (file != nullptr && wanted > 0) {
        got = std::fread(to, 1, wanted, file);
    }
    rawCount += got;
    if (rawCount > rawLimit) {
        exceeded = true;
        got -= static_cast<std::size_t>(rawCount - rawLimit);
    }
    return got;
}

using byteWords::bytesEqual;
using byteWords::highBits;
using byteWords::lowestFlagged;

std::size_t collapseCrLfPairs(char* text, std::size_t n)
{
    std::size_t out = 0;
    for (std::size_t in = 0; in < n; ++in)
        if (text[in] != '\r' || in + 1 == n || text[in + 1] != '\n')
            text[out++] = text[in];
    return out;
}

// Turns every CR LF pair of the block into a single LF, in place. The bytes
// between two CRs move eight at a time: a line is a few words, and a library
// call for each line would cost more than the line.
std::size_t TextReader::collapseCrLf(std::size_t n)
{
    char* const start = buffer.get();
    if (!fastPaths::enabled())
        return collapseCrLfPairs(start, n);
    const char* const stop = start + n;
    char* cr = static_cast<char*>(std::memchr(start, '\r', n));
    if (cr == nullptr)
        return n;
    char* out = cr;
    const char* in = cr;
    while (in != stop) {
        // in is at a CR; the CR of a pair is dropped, a lone CR stays.
        if (in + 1 != stop && in[1] == '\n')
            ++in;
        *out++ = *in++;
        // The run up to the next CR. out never passes in, so a word without a
        // CR stored at out overwrites only bytes that have been read. A word
        // with a CR is stored whole too once out lags eight bytes behind:
        // after the first eight pairs of a block, which is nearly always.
        for (;;) {
            if (stop - in < 8) {
                while (in != stop && *in != '\r')
                    *out++ = *in++;
                break;
            }
            const std::uint64_t word = byteWords::load(in);
            const std::uint64_t crs = bytesEqual(word, '\r');
            if (crs == 0) {
                byteWords::store(out, word);
                out += 8;
                in += 8;
                continue;
            }
            const std::size_t k = lowestFlagged(crs);
            assert(out <= in);
            if (in - out >= 8) {
                byteWords::store(out, word);
                out += k;
                in += k;
            } else {
                for (std::size_t i = 0; i < k; ++i)
                    *out++ = *in++;
            }
            break;
        }
    }
    return static_cast<std::size_t>(out - start);
}

void TextReader::checkUtf8(bool on)
{
    utf8Checked = on;
    mayHoldNul = true;
    if (on)
        judgeUtf8(pos, end);
}

// Blocks are nearly always plain ASCII: one pass for the smallest and the
// largest byte, without an early exit, which compilers turn into vector
// instructions, settles both the encoding and whether a NUL byte is there.
// Other blocks go byte by byte.
void TextReader::judgeUtf8(const char* from, const char* to)
{
    const bool fast = fastPaths::enabled();
    const auto* p = reinterpret_cast<const unsigned char*>(from);
    const auto* const stop = reinterpret_cast<const unsigned char*>(to);
    mayHoldNul = true;
    if (fast) {
        unsigned char smallest = 0xFF;
        unsigned char largest = 0;
        for (const unsigned char* q = p; q != stop; ++q) {
            smallest = *q < smallest ? *q : smallest;
            largest = *q > largest ? *q : largest;
        }
        mayHoldNul = smallest == 0;
        if (largest < 0x80 && pendingUtf8 == 0)
            return;
    }
    int pending = pendingUtf8;
    while (p != stop) {
        const unsigned char byte = *p++;
        if (pending > 0) {
            if (!utf8::isContinuation(byte)) {
                brokenUtf8 = true;
                break;
            }
            --pending;
            continue;
        }
        pending = utf8::followingBytes(byte);
        if (pending < 0) {
            brokenUtf8 = true;
            break;
        }
        // Between the characters of other scripts runs of ASCII, eight at a time.
        while (fast && pending == 0 && stop - p >= 8 &&
               (byteWords::load(reinterpret_cast<const char*>(p)) & highBits) == 0)
            p += 8;
    }
    pendingUtf8 = brokenUtf8 ? 0 : pending;
}

// The next block of the memory as the window, where it is: its CR LF pairs
// are kept, so nothing in it changes. A block at a time, so that each is
// judged and scanned while it is in the cache.
bool TextReader::refillInPlace()
{
    const char* const from = memory + memoryPos;
    std::size_t n = allowedByLimit(std::min(blockSize, memorySize - memoryPos));
    memoryPos += n;
    rawCount += n;
    if (n == 0 || rawCount > rawLimit) {
        exceeded = rawCount > rawLimit;
        sourceDone = true;
        if (exceeded)
            n -= static_cast<std::size_t>(rawCount - rawLimit);
    }
    if (const void* sub = std::memchr(from, 0x1A, n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(sub) - from);
        sourceDone = true;
    }
    if (n == 0)
        return false;
    mayHoldCr = std::memchr(from, '\r', n) != nullptr;
    windowStart = pos = from;
    end = from + n;
    if (utf8Checked)
        judgeUtf8(pos, end);
    return true;
}

bool TextReader::refill()
{
    if (ended || !isOpen())
        return false;
    delivered += static_cast<std::uint64_t>(end - windowStart);
    if (memory != nullptr && crLfKept) {
        if (!sourceDone && refillInPlace())
            return true;
        ended = true;
        windowStart = pos = end = memory + memoryPos;
        return false;
    }
    char* const start = buffer.get();
    while (!sourceDone || carriedCr) {
        std::size_t n = 0;
        if (carriedCr) {
            start[n++] = '\r';
            carriedCr = false;
        }
        if (!sourceDone) {
            std::size_t got = readRaw(start + n, blockSize - n);
            if (got == 0 || exceeded)
                sourceDone = true;
            if (const void* sub = std::memchr(start + n, 0x1A, got)) {
                got = static_cast<std::size_t>(static_cast<const char*>(sub) - (start + n));
                sourceDone = true;
            }
            n += got;
        }
        if (crLfKept)
            mayHoldCr = std::memchr(start, '\r', n) != nullptr;
        else
            n = collapseCrLf(n);
        // A CR at the end of the block may be the first half of a CR LF pair.
        if (!crLfKept && !sourceDone && n > 0 && start[n - 1] == '\r') {
            carriedCr = true;
            --n;
        }
        if (n > 0) {
            windowStart = pos = start;
            end = start + n;
            if (utf8Checked)
                judgeUtf8(pos, end);
            return true;
        }
    }
    ended = true;
    windowStart = pos = end = start;
    return false;
}

// In runs of 240 bytes, each counted in a single byte and without an early
// exit, which compilers turn into vector instructions: several times faster
// than a library call for each LF. 240 is a multiple of any vector width up
// to 16 bytes, so that no run ends in single bytes.
std::size_t countLineFeeds(const char* p, const char* end)
{
    constexpr int run = 240;
    std::size_t count = 0;
    while (fastPaths::enabled() && end - p >= run) {
        unsigned char inRun = 0;
        for (int i = 0; i < run; ++i)
            inRun = static_cast<unsigned char>(inRun + (p[i] == '\n'));
        count += inRun;
        p += run;
    }
    for (; p != end; ++p)
        count += *p == '\n';
    return count;
}
