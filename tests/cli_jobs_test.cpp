// Checking several files side by side (-j) changes nothing that a reader of
// the output sees: in every format, standard output, standard error and the
// exit status are the same, byte for byte, with one job, with several and
// with the default, also when the output fails half-way.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "output_formats.h"
#include "test_files.h"

namespace {

using clitest::Call;
using clitest::example;
using clitest::Outcome;
using clitest::quorvel;

namespace fs = std::filesystem;

// A tree of 150 tip files in 10 folders: correct ones, faulty ones with
// and without a place, empty ones, links to nothing (which cannot be read),
// and in every folder first a large file with its error on its last line,
// whose check takes longer than those after it, so that later files are done
// before earlier ones.
fs::path manyFiles()
{
    const fs::path root = fs::path(lvxtest::tempDir()) / "viele";
    if (fs::exists(root))
        return root;
    const std::string correct = clitest::readAll(example("lotto.lvx"));
    const std::string kinds[] = {
        correct,
        clitest::readAll(example("fehler-zahl-zu-gross.lvx")),
        clitest::readAll(example("fehler-mehrere-scheine.lvx")),
        clitest::readAll(example("fehler-kodierung.lvx")),
        clitest::readAll(example("toto.lvx")),
        "",
    };
    std::string large = correct.substr(0, correct.rfind("</qarn>"));
    large += std::string(3 * 1000 * 1000, '\n') + "</qarm>\n";
    for (int folder = 0; folder < 10; ++folder) {
        const std::string name = "viele/" + std::to_string(folder);
        fs::create_directories(fs::path(lvxtest::tempDir()) / name);
        lvxtest::writeFile(name + "/00-gross.lvx", large);
        for (int file = 1; file < 14; ++file)
            lvxtest::writeFile(name + "/" + std::to_string(10 + file) + ".lvx", kinds[(folder + file) % 6]);
        fs::create_symlink("nirgends.lvx", root / std::to_string(folder) / "99-verweis.lvx");
    }
    return root;
}

TEST(CliJobs, EveryFormatIsTheSameWithAnyNumberOfJobs)
{
    const fs::path root = manyFiles();
    const std::vector<std::vector<std::string>> jobs = {{"-j4"}, {}, {"--jobs=3"}};
    const struct {
        const char* reason;
        std::vector<std::string> arguments;
        std::string output;  // standard output; empty: captured
    } rows[] = {
        {"a folder of many files", {"-r", "."}, ""},
        {"every error, only the faulty files", {"-r", "-q", "--max-errors=0", "."}, ""},
        {"standard input in its turn between files", {"-r", "3", "-", "1/12.lvx", "4"}, ""},
        {"output that fails half-way", {"-r", "--max-errors=0", "."}, "/dev/full"},
    };
    for (const OutputFormat& format : outputFormats()) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(format.name) + ": " + row.reason);
            Call call;
            call.folder = root.string();
            call.input = example("fehler-tag-nicht-geschlossen.lvx");
            call.output = row.output;
            call.arguments = {"--format=" + std::string(format.name), "--color=never", "-j1"};
            call.arguments.insert(call.arguments.end(), row.arguments.begin(), row.arguments.end());
            const Outcome alone = quorvel(call);
            EXPECT_NE(alone.status, 0) << "the tree holds faulty files";
            for (const std::vector<std::string>& more : jobs) {
                SCOPED_TRACE(more.empty() ? "the default" : more.front());
                Call side = call;
                side.arguments.erase(side.arguments.begin() + 2);
                side.arguments.insert(side.arguments.begin() + 2, more.begin(), more.end());
                const Outcome together = quorvel(side);
                EXPECT_TRUE(together.out == alone.out) << "standard output differs";
                EXPECT_EQ(together.err, alone.err);
                EXPECT_EQ(together.status, alone.status);
            }
        }
    }
}

}  // namespace
