#include "frames.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr std::string_view lengthName = "Content-Length";
constexpr std::size_t chunk = 64 * 1024;

bool sameName(std::string_view a, std::string_view b)
{
    // Header names are case-blind, as in HTTP, whose headers the protocol's are.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

// A header name is a token of HTTP's: what else stands before a colon is
// no header, but bytes out of step.
bool isToken(std::string_view name)
{
    const auto tokenByte = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               (c != '\0' && std::strchr("!#$%&'*+-.^_`|~", c) != nullptr);
    };
    return !name.empty() && std::all_of(name.begin(), name.end(), tokenByte);
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A length of digits only; empty where it is none, or beyond any count of bytes.
std::optional<std::uint64_t> lengthOf(std::string_view value)
{
    if (value.empty() || value.size() > 18 || value.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint64_t length = 0;
    for (const char digit : value)
        length = length * 10 + static_cast<std::uint64_t>(digit - '0');
    return length;
}

}  // namespace

struct FrameReader::Header {
    std::optional<std::uint64_t> length;
    std::string problem;  // why the header cannot be read, if it cannot
};

Frame FrameReader::next()
{
    if (lost && !findNextHeader())
        return Frame{};
    Header header;
    if (!readHeader(header))
        return Frame{};
    if (!header.problem.empty()) {
        lost = true;
        return broken(header.problem);
    }
    if (*header.length > maxBody) {
        // Refused unread: passed over in pieces, so that the next frame is in step.
        passOver(static_cast<std::size_t>(std::min<std::uint64_t>(*header.length, SIZE_MAX)));
        return broken("Die Nachricht ist mit " + std::to_string(*header.length) +
                      " Bytes zu groß; angenommen werden höchstens " + std::to_string(maxBody) + " Bytes.");
    }
    return readBody(static_cast<std::size_t>(*header.length));
}

// The header lines up to the empty line that ends them. False at the end of
// the input. A line that cannot be read is put back but for its first byte,
// so that the next header is looked for in the rest of it.
bool FrameReader::readHeader(Header& header)
{
    std::size_t bytes = 0;
    bool anyLine = false;
    for (;;) {
        std::string line;
        bool tooLong = false;
        if (!readHeaderLine(line, tooLong))
            return false;
        bytes += line.size() + 2;
        if (line.empty() && !anyLine)
            continue;  // a stray line end between two frames is no header
        if (line.empty()) {
            if (!header.length)
                header.problem = "Der Kopf der Nachricht nennt keine Content-Length.";
            return true;
        }
        anyLine = true;
        const std::size_t colon = line.find(':');
        const std::string_view name = colon == std::string::npos ? std::string_view() : std::string_view(line).substr(0, colon);
        if (tooLong || bytes > maxHeaderBytes)
            header.problem = "Der Kopf der Nachricht ist zu lang.";
        else if (!isToken(name))
            header.problem = "Eine Zeile im Kopf der Nachricht ist keine Kopfzeile.";
        else if (sameName(name, lengthName)) {
            const std::optional<std::uint64_t> length = lengthOf(trimmed(std::string_view(line).substr(colon + 1)));
            if (!length || (header.length && *header.length != *length))
                header.problem = "Die Content-Length im Kopf der Nachricht ist keine gültige Zahl.";
            header.length = length;
        }
        // Content-Type and anything else is passed over: the body is UTF-8 JSON in any case.
        if (!header.problem.empty()) {
            putBack(line.substr(1) + '\n');  // with the line end it was read without
            return true;
        }
    }
}

// One header line, without its line end (CR LF, or LF alone); at most
// maxHeaderBytes of it are kept. False at the end of the input.
bool FrameReader::readHeaderLine(std::string& line, bool& tooLong)
{
    for (;;) {
        const int c = get();
        if (c == std::char_traits<char>::eof())
            return false;
        if (c == '\n')
            break;
        if (line.size() < maxHeaderBytes)
            line += static_cast<char>(c);
        else
            tooLong = true;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// After a header that could not be read, the bytes up to the next
// "Content-Length" are passed over. False at the end of the input.
bool FrameReader::findNextHeader()
{
    std::size_t matched = 0;
    while (matched < lengthName.size()) {
        const int c = get();
        if (c == std::char_traits<char>::eof())
            return false;
        if (c == lengthName[matched])
            ++matched;
        else
            matched = c == lengthName[0] ? 1 : 0;  // the name's first letter occurs in it only once
    }
    putBack(lengthName);
    lost = false;
    return true;
}

// The body, read in pieces, so that what is held grows only with what came.
Frame FrameReader::readBody(std::size_t length)
{
    Frame frame;
    frame.kind = Frame::Kind::message;
    frame.body.reserve(std::min(length, chunk));
    while (frame.body.size() < length) {
        const std::size_t want = std::min(chunk, length - frame.body.size());
        const std::size_t have = frame.body.size();
        frame.body.resize(have + want);
        if (read(frame.body.data() + have, want) < want)
            return Frame{};  // the input ended within the body
    }
    return frame;
}

void FrameReader::passOver(std::size_t length)
{
    char scratch[4096];
    while (length > 0) {
        const std::size_t want = std::min(length, sizeof scratch);
        if (read(scratch, want) < want)
            return;  // the input ended; the next frame finds that out
        length -= want;
    }
}

Frame FrameReader::broken(std::string problem)
{
    Frame frame;
    frame.kind = Frame::Kind::broken;
    frame.problem = std::move(problem);
    return frame;
}

int FrameReader::get()
{
    if (putBackAt < putBackBytes.size())
        return static_cast<unsigned char>(putBackBytes[putBackAt++]);
    return in.sbumpc();
}

// The bytes put back are read before those not yet read again.
void FrameReader::putBack(std::string_view bytes)
{
    std::string rest(bytes);
    rest.append(putBackBytes, putBackAt, std::string::npos);
    putBackBytes = std::move(rest);
    putBackAt = 0;
}

std::size_t FrameReader::read(char* into, std::size_t size)
{
    const std::size_t fromPutBack = std::min(size, putBackBytes.size() - putBackAt);
    std::memcpy(into, putBackBytes.data() + putBackAt, fromPutBack);
    putBackAt += fromPutBack;
    if (fromPutBack == size)
        return size;
    const std::streamsize got = in.sgetn(into + fromPutBack, static_cast<std::streamsize>(size - fromPutBack));
    return fromPutBack + static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
}

bool writeFrame(std::streambuf& out, std::string_view body)
{
    const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    const auto put = [&](std::string_view text) {
        return out.sputn(text.data(), static_cast<std::streamsize>(text.size())) ==
               static_cast<std::streamsize>(text.size());
    };
    return put(header) && put(body) && out.pubsync() == 0;
}
