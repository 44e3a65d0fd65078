// The hook that this repository offers to pre-commit (.pre-commit-hooks.yaml),
// as a user's repository runs it: Debian's pre-commit tries it from this
// repository (try-repo, a local clone) on the staged files of a scratch
// repository, with the checker on the PATH as an installed one would be. As
// root, it runs without a network, which it does not need.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "cli_run.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    std::string said;  // standard output and error together, as pre-commit shows them
    int status = -1;
};

Outcome shell(const std::string& command)
{
    const std::string said = lvxtest::tempPath("pre-commit.txt");
    const int raw = std::system(("(" + command + ") >" + clitest::quoted(said) + " 2>&1 </dev/null").c_str());
    return {clitest::readAll(said), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

TEST(PreCommitHook, ChecksTheStagedTipFiles)
{
    if (shell("pre-commit --version && git --version").status != 0)
        GTEST_SKIP() << "no pre-commit or git (tests/run-all installs them)";
    const std::string source = QUORVEL_SOURCE_DIR;
    if (shell("git -C " + clitest::quoted(source) + " rev-parse --git-dir").status != 0)
        GTEST_SKIP() << "the sources are no git repository to try the hook from";

    const fs::path repository = fs::path(lvxtest::tempDir()) / "nutzer-repo";
    fs::create_directories(repository);
    const std::string in = "cd " + clitest::quoted(repository.string()) + " && ";
    ASSERT_EQ(0, shell(in + "git init -q").status);
    fs::copy_file(clitest::example("lotto.lvx"), repository / "gut.lvx");
    fs::copy_file(clitest::example("fehler-zahl-zu-gross.lvx"), repository / "fehler \xC3\xA4.lvx");
    lvxtest::writeFile("nutzer-repo/notiz.txt", "keine Tippdatei\n");

    // The checker as the hook finds it, on the PATH; pre-commit's cache in the
    // test's own folder.
    const std::string binaryFolder = fs::path(QUORVEL_BINARY).parent_path().string();
    const std::string environment = "PATH=" + clitest::quoted(binaryFolder) + ":\"$PATH\" PRE_COMMIT_HOME=" +
                                    clitest::quoted(lvxtest::tempPath("pre-commit-home")) + " ";
    const std::string offline = geteuid() == 0 && shell("unshare -n true").status == 0 ? "unshare -n " : "";
    const struct {
        const char* reason;
        std::vector<std::string> staged;
        int status;
        std::string said;  // in part
    } rows[] = {
        {"a correct tip file passes", {"gut.lvx"}, 0, "quorvel....Passed"},
        {"a faulty one fails with its message and hint",
         {"gut.lvx", "fehler \xC3\xA4.lvx"},
         1,
         "fehler \xC3\xA4.lvx: Die Datei enthält in der Zeile 14, Spalte 37 Inhalte, die nicht der aktuellen "
         "XML-Schnittstellenbeschreibung entsprechen.\n"},
        {"the hint follows", {"fehler \xC3\xA4.lvx"}, 1, "Hinweis: Die Zahl 46 ist zu groß"},
        {"a correct file is not shown", {"gut.lvx", "fehler \xC3\xA4.lvx"}, 1, "1 korrekt, 1 fehlerhaft"},
        {"other files are not passed to it", {"notiz.txt"}, 0, "(no files to check)Skipped"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        std::string stage = in + "git rm -q -r --cached --ignore-unmatch . && git add";
        for (const std::string& file : row.staged)
            stage += " " + clitest::quoted(file);
        ASSERT_EQ(0, shell(stage).status);
        const Outcome run =
            shell(in + environment + offline + "pre-commit try-repo " + clitest::quoted(source) + " quorvel");
        EXPECT_EQ(row.status, run.status) << run.said;
        std::string said = run.said;
        // pre-commit pads the hook's name with dots to its width.
        for (std::size_t at; (at = said.find(".....")) != std::string::npos;)
            said.erase(at, 1);
        EXPECT_NE(said.find(row.said), std::string::npos) << run.said;
        if (row.status == 0) {
            EXPECT_EQ(said.find("gut.lvx"), std::string::npos) << "-q: nothing for a correct file";
        }
    }
}

}  // namespace
