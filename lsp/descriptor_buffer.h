#pragma once

#include <streambuf>
#include <vector>

// A stream buffer over a POSIX file descriptor, for standard input and
// output: reading hands on whatever bytes have come, without waiting for a
// buffer to fill (a client waits for the answer to what it sent), and
// writing goes out whole at each sync. Not <iostream>, whose standard
// streams every run of the checker would then set up at its start.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

protected:
    int_type underflow() override;
    int_type overflow(int_type byte) override;
    int sync() override;

private:
    bool flush();

    int descriptor;
    std::vector<char> input;
    std::vector<char> output;
    bool failed = false;
};
