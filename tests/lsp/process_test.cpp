// quorvel --lsp as an editor starts it: a process spoken to through pipes,
// answering each message as it comes, ending with the status the protocol
// asks for, and refusing a huge frame without holding it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "cli_run.h"

namespace {

using nlohmann::json;

std::string frame(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string message(const json& content)
{
    return frame(content.dump());
}

const std::string initialize = message({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::object()}});
const std::string shutdown = message({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}});
const std::string exitNow = message({{"jsonrpc", "2.0"}, {"method", "exit"}});

// The server as a child process with a pipe each way.
class Server {
public:
    Server()
    {
        // A server that ended early fails a write here, not the test program.
        signal(SIGPIPE, SIG_IGN);
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
                close(fd);
            execl(QUORVEL_BINARY, QUORVEL_BINARY, "--lsp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        input = toChild[1];
        output = fromChild[0];
    }

    ~Server()
    {
        closeInput();
        if (output >= 0)
            close(output);
        if (pid > 0 && !waited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    bool started() const { return pid > 0; }

    bool send(const std::string& bytes)
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = write(input, bytes.data() + sent, bytes.size() - sent);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    void closeInput()
    {
        if (input >= 0)
            close(input);
        input = -1;
    }

    // The next answer's body; null when none comes, or not within a minute
    // (a guard against a server that waits for more input, not a measure).
    json receive()
    {
        std::string header;
        while (header.size() < 4 || header.compare(header.size() - 4, 4, "\r\n\r\n") != 0) {
            char c;
            if (!readSome(&c, 1))
                return json();
            header += c;
        }
        std::string body(std::stoul(header.substr(16)), '\0');
        if (!readSome(body.data(), body.size()))
            return json();
        return json::parse(body);
    }

    // The exit status, and the largest resident size the process had, in KiB.
    struct Ending {
        int status = -1;
        long peakKiB = 0;
    };
    Ending wait()
    {
        int raw = 0;
        rusage usage{};
        Ending ending;
        if (wait4(pid, &raw, 0, &usage) == pid && WIFEXITED(raw))
            ending.status = WEXITSTATUS(raw);
        ending.peakKiB = usage.ru_maxrss;
        waited = true;
        return ending;
    }

private:
    bool readSome(char* into, std::size_t size)
    {
        while (size > 0) {
            pollfd ready{output, POLLIN, 0};
            if (poll(&ready, 1, 60000) <= 0)
                return false;
            const ssize_t n = read(output, into, size);
            if (n <= 0)
                return false;
            into += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    pid_t pid = -1;
    int input = -1;
    int output = -1;
    bool waited = false;
};

TEST(Process, AnswersEachMessageAsItComes)
{
    Server server;
    ASSERT_TRUE(server.started());
    // Each answer is read before the next message is sent: a server that
    // waited for a full buffer would never answer.
    ASSERT_TRUE(server.send(initialize));
    EXPECT_EQ(server.receive()["id"], 1);
    ASSERT_TRUE(server.send(message({{"jsonrpc", "2.0"},
                                     {"method", "textDocument/didOpen"},
                                     {"params",
                                      {{"textDocument",
                                        {{"uri", "file:///x.lvx"}, {"languageId", "lvx"}, {"version", 1}, {"text", ""}}}}}})));
    const json published = server.receive();
    EXPECT_EQ(published["method"], "textDocument/publishDiagnostics");
    EXPECT_EQ(published["params"]["diagnostics"][0]["code"], "file-empty") << "an empty document";
    ASSERT_TRUE(server.send(shutdown));
    EXPECT_EQ(server.receive()["id"], 2);
    ASSERT_TRUE(server.send(exitNow));
    EXPECT_EQ(server.wait().status, 0);
}

TEST(Process, EndsWithTheStatusTheProtocolAsks)
{
    const struct {
        const char* reason;
        std::string input;
        int status;
    } cases[] = {
        {"shutdown, then exit: 0", initialize + shutdown + exitNow, 0},
        {"exit without shutdown: 1", initialize + exitNow, 1},
        {"the input ends without either: 1", initialize, 1},
        {"exit before anything else: 1", exitNow, 1},
    };
    for (const auto& c : cases) {
        Server server;
        ASSERT_TRUE(server.started());
        server.send(c.input);
        server.closeInput();
        EXPECT_EQ(server.wait().status, c.status) << c.reason;
    }
}

TEST(Process, AGigabyteFrameIsRefusedWithoutHoldingIt)
{
    Server server;
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(server.send("Content-Length: 1073741824\r\n\r\n"));
    // 40 MiB of the announced body, more than the largest frame the server
    // takes, and then the input ends.
    const std::string piece(1024 * 1024, 'x');
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(server.send(piece));
    server.closeInput();
    const json refused = server.receive();
    EXPECT_EQ(refused["error"]["code"], -32700);
    const Server::Ending ending = server.wait();
    EXPECT_EQ(ending.status, 1);
    EXPECT_LT(ending.peakKiB, 16 * 1024) << "the body passed over, never held";
}

TEST(Process, TheOptionAloneAsksForNoFiles)
{
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        int status;
        std::string error;
    } cases[] = {
        {"--lsp with a file is a usage error", {"--lsp", "tipps.lvx"}, 2,
         "quorvel: --lsp prüft keine genannten Dateien, sondern was der Editor schickt\n"},
        {"--lsp takes no value", {"--lsp=stdio"}, 2, "quorvel: die Option --lsp nimmt keinen Wert\n"},
        {"--fix and --diff need named files, not an editor's text", {"--lsp", "--fix"}, 2,
         "quorvel: --lsp prüft, was der Editor schickt; --fix und --diff gehören zu genannten Dateien\n"},
        {"--lsp without input ends with 1: no shutdown came", {"--lsp"}, 1, ""},
    };
    for (const auto& c : cases) {
        const clitest::Outcome outcome = clitest::quorvel(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.reason;
        EXPECT_EQ(outcome.err.substr(0, c.error.size()), c.error) << c.reason;
    }
    EXPECT_NE(clitest::quorvel({"--help"}).out.find("--lsp"), std::string::npos) << "--help names it";
}

}  // namespace
