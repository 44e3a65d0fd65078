// The framing of the Language Server Protocol: Content-Length headers read
// from a stream of bytes, broken frames refused and the next one found, and
// frames written.
#include <gtest/gtest.h>

#include <sstream>

#include "frames.h"

namespace {

// What the reader made of an input, one word a frame: the body of a message,
// "broken" for a refused frame; the end is not listed.
std::vector<std::string> framesOf(const std::string& input, std::size_t maxBody = maxFrameBody)
{
    // The reader takes its bytes from a stream buffer, so a plain string can serve as the server's
    // input.
    std::stringbuf in(input);
    // Without a second argument maxFrameBody is passed, and bodies longer than the limit come back
    // as broken frames.
    FrameReader reader(in, maxBody);
    std::vector<std::string> read;
    // Reads until the end frame, which is left out of the list; a refused frame is listed only as
    // the word, whatever its body held.
    for (Frame frame = reader.next(); frame.kind != Frame::Kind::end; frame = reader.next()) {
        read.push_back(frame.kind == Frame::Kind::broken ? "broken" : frame.body);
        // More than twenty frames from these short inputs can only come from a reader stuck on the
        // same bytes.
        if (read.size() > 20)
            break;  // a reader that never ends would fail the comparison
    }
    return read;
}

// The length is body.size(), a count of bytes, which is what Content-Length counts.
std::string frame(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

using Frames = std::vector<std::string>;

// Inputs the reader must take. A frame cut short by the end of the input yields nothing rather
// than a part. 30000000 bytes are under the default limit, so that announced body is waited for;
// with only two bytes present, it is dropped.
TEST(Frames, ReadAsTheProtocolWritesThem)
{
    const struct {
        const char* reason;
        std::string input;
        Frames expected;
    } cases[] = {
        {"one frame", frame("{}"), {"{}"}},
        {"two frames back to back", frame("{\"a\":1}") + frame("[]"), {"{\"a\":1}", "[]"}},
        {"the body is taken by its length, line ends and all", frame("{\r\n\r\n}"), {"{\r\n\r\n}"}},
        {"an empty body is a frame (and no JSON, which the server answers)", frame(""), {""}},
        {"a Content-Type header is allowed and passed over",
         "Content-Length: 2\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n{}", {"{}"}},
        {"the header name is case-blind, as in HTTP", "content-length: 2\r\n\r\n{}", {"{}"}},
        {"blanks around the value are allowed", "Content-Length:    2  \r\n\r\n{}", {"{}"}},
        {"lines ending in LF alone are read too", "Content-Length: 2\n\n{}", {"{}"}},
        {"a stray line end between two frames is passed over", frame("1") + "\r\n" + frame("2"), {"1", "2"}},
        {"nothing at all: no frame", "", {}},
        {"the input ends within the header: no frame", "Content-Length: 2\r\n", {}},
        {"the input ends within the body: the cut frame is dropped", "Content-Length: 10\r\n\r\n{}", {}},
        {"a length beyond the input holds only what came",
         "Content-Length: 30000000\r\n\r\n{}", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framesOf(c.input), c.expected) << c.reason;
}

TEST(Frames, ABrokenFrameIsRefusedAndTheNextOneRead)
{
    // Every broken input below is followed by this valid frame. One "broken" and then its body
    // show that the reader found its footing again after each kind of damage, and that a stretch
    // of garbage lines counts as a single refusal.
    const std::string next = frame("{\"next\":1}");
    const struct {
        const char* reason;
        std::string input;
        Frames expected;
    } cases[] = {
        {"no Content-Length: the reader looks for the next one", "Content-Type: x\r\n\r\n{}" + next,
         {"broken", "{\"next\":1}"}},
        {"a length that is no number", "Content-Length: zwei\r\n\r\n{}" + next, {"broken", "{\"next\":1}"}},
        {"a negative length", "Content-Length: -2\r\n\r\n{}" + next, {"broken", "{\"next\":1}"}},
        {"a length beyond any count of bytes", "Content-Length: 99999999999999999999999\r\n\r\n{}" + next,
         {"broken", "{\"next\":1}"}},
        {"two lengths that disagree", "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}" + next,
         {"broken", "{\"next\":1}"}},
        {"a header line without a colon", "Content-Length 2\r\n\r\n{}" + next, {"broken", "{\"next\":1}"}},
        {"bytes that are no header at all", "\x01\x02 garbage {\"a\":1}" + next, {"broken", "{\"next\":1}"}},
        {"a header line longer than any header", std::string(maxHeaderBytes + 10, 'x') + "\r\n\r\n" + next,
         {"broken", "{\"next\":1}"}},
        {"garbage glued to the next header", "Content-Length: x\r\n\r\n{}Content-Length: 1\r\n\r\n7",
         {"broken", "7"}},
        {"lines of garbage up to the next header are one refusal", "X\r\n\r\nY\r\n\r\n" + next,
         {"broken", "{\"next\":1}"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framesOf(c.input), c.expected) << c.reason;
}

// Each case reads with a limit of 100 bytes: 100 is taken and 101 refused. The refused body is
// passed over, so the next header is read in step. When fewer bytes follow than were announced,
// the refusal comes first and then the end.
TEST(Frames, ABodyOverTheLimitIsPassedOverUnread)
{
    const std::string next = frame("{}");
    const struct {
        const char* reason;
        std::string input;
        Frames expected;
    } cases[] = {
        {"one byte over the limit: refused, and the next frame read in step",
         frame(std::string(101, 'x')) + next, {"broken", "{}"}},
        {"exactly the limit is read", frame(std::string(100, 'x')), {std::string(100, 'x')}},
        {"a gigabyte announced, a few bytes sent: refused, then the end",
         "Content-Length: 1073741824\r\n\r\n{}", {"broken"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framesOf(c.input, 100), c.expected) << c.reason;
}

TEST(Frames, TheRefusalSaysWhyInGerman)
{
    // Only the header is sent, so the refusal follows from the announced length alone, with no
    // body bytes present.
    std::stringbuf in("Content-Length: 1073741824\r\n\r\n");
    FrameReader reader(in);
    const Frame refused = reader.next();
    ASSERT_EQ(refused.kind, Frame::Kind::broken);
    // The message names the announced size and the default limit of 33554432 bytes.
    EXPECT_EQ(refused.problem,
              "Die Nachricht ist mit 1073741824 Bytes zu groß; angenommen werden höchstens 33554432 Bytes.");
    EXPECT_TRUE(refused.body.empty());
}

TEST(Frames, WrittenWithTheirLengthInBytes)
{
    std::stringbuf out;
    ASSERT_TRUE(writeFrame(out, "{\"ä\":1}"));
    EXPECT_EQ(out.str(), "Content-Length: 8\r\n\r\n{\"ä\":1}") << "ä is two bytes: eight in all";
}

}  // namespace
