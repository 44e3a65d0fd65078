/*
 * Reads and writes a file descriptor through two 64 KiB buffers. underflow refills the get area
 * with whatever a single read returns, overflow and sync pass the put area to flush, which writes
 * it out and resets it, and the destructor flushes whatever is still buffered.
 */
#include "descriptor_buffer.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr std::size_t bufferSize = 64 * 1024;

}  // namespace

DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor(descriptor), input(bufferSize), output(bufferSize)
{
    // The get area starts empty, so the first read from the stream calls underflow.
    setg(input.data(), input.data(), input.data());
    setp(output.data(), output.data() + output.size());
}

DescriptorBuffer::~DescriptorBuffer()
{
    flush();
}

DescriptorBuffer::int_type DescriptorBuffer::underflow()
{
    ssize_t got;
    do
        got = ::read(descriptor, input.data(), input.size());
    while (got < 0 && errno == EINTR);
    // End of input and a read error both end the stream as eof.
    if (got <= 0)
        return traits_type::eof();
    setg(input.data(), input.data(), input.data() + got);
    return traits_type::to_int_type(input[0]);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type byte)
{
    // flush empties the put area, so afterwards there is room for the byte.
    if (!flush())
        return traits_type::eof();
    if (!traits_type::eq_int_type(byte, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(byte);
        pbump(1);
    }
    return traits_type::not_eof(byte);
}

int DescriptorBuffer::sync()
{
    return flush() ? 0 : -1;
}

// Writes what is buffered; once a write failed, nothing more is tried.
bool DescriptorBuffer::flush()
{
    const char* from = pbase();
    while (!failed && from < pptr()) {
        const ssize_t written = ::write(descriptor, from, static_cast<std::size_t>(pptr() - from));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            failed = true;
        else
            from += written;
    }
    // The put area is reset even after a failed write, so the unwritten bytes are dropped and
    // later writes find room.
    setp(output.data(), output.data() + output.size());
    return !failed;
}
