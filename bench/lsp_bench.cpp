// Speed of the language server on a 4 MiB document: one change sent as the
// editor sends it, framed, and answered with the document's diagnostics,
// framed, as quorvel --lsp does it but for the pipes. The change replaces
// one digit of the last ticket by itself, so that every round sees the same
// document, and finds the place of the change as far from the start as it
// can lie. Also the document opened whole, for comparison: its text comes
// as one JSON string of 4 MiB; and the quick fixes asked for, at the last
// ticket and over the whole document, of a document with a repair in each of
// its 1000 tickets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fixtures.h"
#include "frames.h"
#include "language_server.h"

namespace {

using nlohmann::json;

const std::string uri = "file:///bench/tipps.lvx";

std::string frame(const json& message)
{
    const std::string body = message.dump();
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string initialize()
{
    return frame({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", json::object()}}}});
}

std::string didOpen(const std::string& text)
{
    return frame({{"jsonrpc", "2.0"},
                  {"method", "textDocument/didOpen"},
                  {"params", {{"textDocument", {{"uri", uri}, {"languageId", "lvx"}, {"version", 1}, {"text", text}}}}}});
}

// The first digit of the last number list, replaced by itself.
std::string didChangeOfLastTicket(const std::string& text)
{
    const std::size_t list = text.rfind("<lottoTipp>") + std::string("<lottoTipp>").size();
    const std::size_t lineStart = text.rfind('\n', list) + 1;
    const auto line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(lineStart), '\n'));
    const auto character = static_cast<int>(list - lineStart);
    const json range = {{"start", {{"line", line}, {"character", character}}},
                        {"end", {{"line", line}, {"character", character + 1}}}};
    return frame({{"jsonrpc", "2.0"},
                  {"method", "textDocument/didChange"},
                  {"params",
                   {{"textDocument", {{"uri", uri}, {"version", 2}}},
                    {"contentChanges", json::array({{{"range", range}, {"text", text.substr(list, 1)}}})}}}});
}

// A server whose answers are written as frames into a buffer, as serve.cpp
// writes them to standard output.
class BenchServer {
public:
    BenchServer()
        : server([this](const std::string& body) {
              writeFrame(out, body);
              ++sent;
          })
    {
    }

    // Reads the frames and hands each to the server; the answers' bytes.
    std::size_t take(const std::string& frames)
    {
        std::stringbuf in(frames);
        FrameReader reader(in);
        out.str({});
        for (Frame frame = reader.next(); frame.kind == Frame::Kind::message; frame = reader.next())
            server.receive(frame.body);
        return out.str().size();
    }

    std::stringbuf out;
    LanguageServer server;
    std::size_t sent = 0;
};

// The diagnostics of the last answer.
std::size_t diagnosticsIn(const std::string& answers)
{
    const std::size_t body = answers.rfind("\r\n\r\n") + 4;
    return json::parse(answers.substr(body))["params"]["diagnostics"].size();
}

void changeAnswered(benchmark::State& state, std::string (*make)(), std::size_t diagnostics)
{
    const std::string text = make();
    BenchServer server;
    server.take(initialize() + didOpen(text));
    const std::string change = didChangeOfLastTicket(text);
    server.take(change);
    if (diagnosticsIn(server.out.str()) != diagnostics) {
        state.SkipWithError(("expected " + std::to_string(diagnostics) + " diagnostics").c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(server.take(change));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void openAnswered(benchmark::State& state, std::string (*make)())
{
    const std::string text = make();
    const std::string open = didOpen(text);
    BenchServer server;
    server.take(initialize());
    for (auto _ : state)
        benchmark::DoNotOptimize(server.take(open));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

std::string codeActionRequest(int fromLine, int toLine)
{
    const json range = {{"start", {{"line", fromLine}, {"character", 0}}}, {"end", {{"line", toLine}, {"character", 0}}}};
    return frame({{"jsonrpc", "2.0"},
                  {"id", 2},
                  {"method", "textDocument/codeAction"},
                  {"params", {{"textDocument", {{"uri", uri}}}, {"range", range}, {"context", json::object()}}}});
}

void quickFixesAnswered(benchmark::State& state, std::string (*make)(), bool wholeDocument, std::size_t actions)
{
    const std::string text = make();
    const auto linesBefore = [&](std::size_t offset) {
        return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
    };
    // The faulty list is the first of its ticket, on the line after <schein>.
    const int lastFaulty = linesBefore(text.rfind("<schein>")) + 1;
    const std::string request =
        wholeDocument ? codeActionRequest(0, linesBefore(text.size())) : codeActionRequest(lastFaulty, lastFaulty + 1);
    BenchServer server;
    server.take(initialize() + didOpen(text));
    server.take(request);
    const std::string answer = server.out.str();
    if (json::parse(answer.substr(answer.rfind("\r\n\r\n") + 4))["result"].size() != actions) {
        state.SkipWithError(("expected " + std::to_string(actions) + " actions").c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(server.take(request));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

BENCHMARK_CAPTURE(changeAnswered, b_lotto_padded_4MiB, benchfiles::paddedLottoFile, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(changeAnswered, f_faulty_tickets_4MiB, benchfiles::faultyTicketsFile, 1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAnswered, b_lotto_padded_4MiB, benchfiles::paddedLottoFile)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(quickFixesAnswered, f_faulty_tickets_4MiB_at_the_last, benchfiles::faultyTicketsFile, false, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(quickFixesAnswered, f_faulty_tickets_4MiB_all, benchfiles::faultyTicketsFile, true, 1001)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
