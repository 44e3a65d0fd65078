/*
 * Runs the read and dispatch loop: FrameReader's frames go to LanguageServer, whose replies are
 * written back as frames, and the loop stops at exit, at the end of input, or after a failed
 * write.
 */
#include "serve.h"

#include <csignal>
#include <unistd.h>

#include "descriptor_buffer.h"
#include "frames.h"
#include "language_server.h"

int serveLanguageClient(std::streambuf& in, std::streambuf& out)
{
    bool outputLost = false;
    // Once a write fails, outputLost stays true and later bodies are not written.
    LanguageServer server([&](const std::string& body) { outputLost = outputLost || !writeFrame(out, body); });
    FrameReader frames(in);
    while (!server.exited() && !outputLost) {
        Frame frame = frames.next();
        if (frame.kind == Frame::Kind::end)
            break;
        if (frame.kind == Frame::Kind::broken)
            server.refuseFrame(frame.problem);
        else
            server.receive(frame.body);
    }
    return outputLost ? 1 : server.exitStatus();
}

int serveLanguageClientOnStandardStreams()
{
#ifdef SIGPIPE
    // An editor that went away ends the conversation as a failed write,
    // not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    DescriptorBuffer in(STDIN_FILENO);
    DescriptorBuffer out(STDOUT_FILENO);
    return serveLanguageClient(in, out);
}
