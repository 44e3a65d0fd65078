// Files checked side by side come back in the order of the list, each with
// the result a check of its own gives, however many jobs check them; a call
// that stops taking results (its output failed) ends without checking the
// rest.
#include <gtest/gtest.h>

#include "parallel_checks.h"
#include "test_files.h"

namespace {

// count files named 000.lvx ...: correct, faulty with a place, faulty
// without, and one that is not there.
std::vector<std::string> someFiles(std::size_t count)
{
    const std::string correct = lvxtest::lottoTip(lvxtest::goodLotto);
    const std::string kinds[] = {correct, lvxtest::lottoTip("01,02,03,04,05,46"), "<qarn>\xFC", ""};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%03zu.lvx", i);
        if (i % 5 == 4)
            files.push_back(lvxtest::tempPath(std::string("fehlt-") + name));
        else
            files.push_back(lvxtest::writeFile(name, kinds[i % 5]));
    }
    return files;
}

TEST(ParallelChecks, HandsOutEachFilesOwnResultInTheOrderOfTheList)
{
    const std::vector<std::string> files = someFiles(60);
    const struct {
        const char* reason;
        unsigned jobs;
        std::size_t files;
    } rows[] = {
        {"one job checks on the asking thread", 1, 60},
        {"two jobs", 2, 60},
        {"more jobs than processors", 7, 60},
        {"more jobs than files", 16, 5},
        {"one file", 4, 1},
        {"no file", 4, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        const std::vector<std::string> list(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(row.files));
        ParallelChecks checks(list, 0, row.jobs);
        for (const std::string& name : list) {
            const CheckedFile together = checks.next();
            const CheckedFile alone = checkFile(name, 0);
            EXPECT_EQ(name, together.label);
            EXPECT_EQ(alone.result().message, together.result().message) << name;
            EXPECT_EQ(alone.findings.errors.size(), together.findings.errors.size()) << name;
            EXPECT_EQ(alone.bytes, together.bytes) << name;
        }
    }
}

// The threads finish the file at hand and check no more: destroying the
// checks after a few results returns (else the test would hang).
TEST(ParallelChecks, StopsWhenNoMoreResultsAreTaken)
{
    const std::vector<std::string> files = someFiles(200);
    for (const std::size_t taken : {1, 3, 50}) {
        SCOPED_TRACE(taken);
        ParallelChecks checks(files, 0, 4);
        for (std::size_t i = 0; i < taken; ++i)
            EXPECT_EQ(files[i], checks.next().label);
    }
}

}  // namespace
