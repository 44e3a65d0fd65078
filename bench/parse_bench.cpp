// Speed of the check and of the excerpt, on files generated into a fresh
// temporary folder: bytes per second of parse() for each kind of file, of the
// excerpt cut for an error on the last line of a 4 MiB file, and of the check
// of a 4 MiB file with an error in every ticket, every error written as JSON.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "excerpt.h"
#include "findings.h"
#include "fixtures.h"
#include "json.h"
#include "lvx_parser.h"

namespace {

struct Fixture {
    const char* name;
    std::string (*make)();
    std::string path;
    std::string bytes;
};

std::vector<Fixture> fixtures = {
    {"a_lotto_lf", benchfiles::lottoFile, {}, {}},
    {"b_lotto_padded_4MiB", benchfiles::paddedLottoFile, {}, {}},
    {"c_lotto_crlf", benchfiles::crlfLottoFile, {}, {}},
    {"d_toto", benchfiles::totoFile, {}, {}},
    {"d_number_and_star", benchfiles::starFile, {}, {}},
    {"e_error_last_line", benchfiles::lastLineErrorFile, {}, {}},
};

bool isErrorFixture(const Fixture& fixture)
{
    return &fixture == &fixtures.back();
}

// The error of (e) lies on the last line, at column 1.
bool answerIsRight(const Fixture& fixture, const lvxParser& parser)
{
    if (!isErrorFixture(fixture))
        return parser.errorMessage().empty();
    const std::string& bytes = fixture.bytes;
    std::uint32_t lines = 0;
    for (const char c : bytes)
        lines += c == '\n';
    return !parser.errorMessage().empty() && parser.errorLine() == lines && parser.errorColumn() == 1;
}

void parseFile(benchmark::State& state, const Fixture* fixture)
{
    lvxParser check;
    check.fileName = fixture->path;
    check.parse();
    if (!answerIsRight(*fixture, check)) {
        state.SkipWithError(("unexpected answer: " + check.errorMessage()).c_str());
        return;
    }
    for (auto _ : state) {
        lvxParser parser;  // a fresh validator for every file, as the checker does it
        parser.fileName = fixture->path;
        benchmark::DoNotOptimize(parser.parse().size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture->bytes.size()));
}

// The same check over the bytes in memory: the validator without the file system.
void parseMemory(benchmark::State& state, const Fixture* fixture)
{
    for (auto _ : state) {
        lvxParser parser;
        parser.fileName = "memory.lvx";
        benchmark::DoNotOptimize(parser.parseMemory(fixture->bytes.data(), fixture->bytes.size()).size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture->bytes.size()));
}

// The excerpt cut from the checked bytes, at the place the check reports.
void cutExcerptAtError(benchmark::State& state, const Fixture* fixture)
{
    lvxParser parser;
    parser.parseBytes(fixture->bytes.data(), fixture->bytes.size());
    const ExcerptPlace place{parser.result().offset, parser.errorLine()};
    const Excerpt first = cutExcerpt(fixture->bytes, place);
    const std::string piece = first.text.substr(first.pieceStart, first.pieceEnd - first.pieceStart);
    if (piece != "</qarm>") {
        state.SkipWithError(("unexpected faulty piece: " + piece).c_str());
        return;
    }
    for (auto _ : state) {
        const Excerpt excerpt = cutExcerpt(fixture->bytes, place);
        benchmark::DoNotOptimize(excerpt.text.size());
    }
}

// (f): the check that goes on after each error, and every error with its
// excerpt as JSON, as "quorvel --json --max-errors=0" writes it.
void everyErrorAsJson(benchmark::State& state, const Fixture* fixture)
{
    std::size_t errors = 0;
    for (auto _ : state) {
        lvxParser parser;
        parser.fileName = fixture->path;
        parser.maxErrors = 0;
        parser.parse();
        errors = parser.errors().size();
        benchmark::DoNotOptimize(jsonResult(fixture->path, Findings::of(parser), parser.checkedBytes()).size());
    }
    if (errors != 1000)
        state.SkipWithError(("expected 1000 errors, found " + std::to_string(errors)).c_str());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture->bytes.size()));
}

std::string makeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const std::string folder = makeTempFolder();
    if (folder.empty()) {
        std::fputs("quorvel_bench: cannot create a temporary folder\n", stderr);
        return 1;
    }
    for (Fixture& fixture : fixtures) {
        fixture.bytes = fixture.make();
        fixture.path = folder + "/" + fixture.name + ".lvx";
        if (!benchfiles::writeFile(fixture.path, fixture.bytes)) {
            std::fprintf(stderr, "quorvel_bench: cannot write %s\n", fixture.path.c_str());
            return 1;
        }
        benchmark::RegisterBenchmark((std::string("parse/") + fixture.name).c_str(), parseFile, &fixture)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("parseMemory/b_lotto_padded_4MiB", parseMemory, &fixtures[1])
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("cutExcerpt/e_error_last_line", cutExcerptAtError, &fixtures.back())
        ->Unit(benchmark::kMicrosecond);
    static Fixture faulty{"f_faulty_tickets", benchfiles::faultyTicketsFile, folder + "/f_faulty_tickets.lvx", {}};
    faulty.bytes = faulty.make();
    if (!benchfiles::writeFile(faulty.path, faulty.bytes)) {
        std::fprintf(stderr, "quorvel_bench: cannot write %s\n", faulty.path.c_str());
        return 1;
    }
    benchmark::RegisterBenchmark("everyErrorAsJson/f_faulty_tickets", everyErrorAsJson, &faulty)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
