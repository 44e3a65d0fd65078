#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

// The framing of the Language Server Protocol: each message is a header of
// "Name: value" lines, ended by an empty line, and then exactly
// Content-Length bytes of JSON.
//
// The largest body read: a document at the check's 4 MiB limit written as
// JSON with every byte escaped as \u00XX (six bytes for one), with room for
// the message around it. So any document the check accepts arrives, and one
// too large for the check still arrives unless its JSON grows more than
// sixfold; a Content-Length above this is refused unread.
inline constexpr std::size_t maxFrameBody = 32u * 1024 * 1024;

// A header longer than this is no header of the protocol's.
inline constexpr std::size_t maxHeaderBytes = 8 * 1024;

struct Frame {
    enum class Kind {
        message,  // body holds the message
        broken,   // the frame could not be read; problem says why, in German
        end,      // the input ended
    };
    Kind kind = Kind::end;
    std::string body;
    std::string problem;
};

// Reads frames one after the other. After a broken frame it goes on with the
// next one: a body too large is passed over unread (its length is known);
// after a header that cannot be read, it looks for the next
// "Content-Length", in the rest of the faulty line first, and starts there.
class FrameReader {
public:
    explicit FrameReader(std::streambuf& in, std::size_t maxBody = maxFrameBody) : in(in), maxBody(maxBody) {}

    Frame next();

private:
    struct Header;
    bool readHeader(Header& header);
    bool readHeaderLine(std::string& line, bool& tooLong);
    bool findNextHeader();
    Frame readBody(std::size_t length);
    void passOver(std::size_t length);
    Frame broken(std::string problem);

    // Bytes are read from those put back first, then from the input.
    int get();
    void putBack(std::string_view bytes);
    std::size_t read(char* into, std::size_t size);

    std::streambuf& in;
    std::size_t maxBody;
    std::string putBackBytes;
    std::size_t putBackAt = 0;
    bool lost = false;  // the last header could not be read: look for the next one
};

// Writes one message as a frame and flushes it; false when the output failed.
bool writeFrame(std::streambuf& out, std::string_view body);
