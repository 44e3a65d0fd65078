#pragma once

#include <string>
#include <vector>

// What a call goes through, in the order of its output: each file to check
// (with -r, a folder's tip files at its place), standard input, and each
// folder that cannot be checked, told on standard error at its place. Only
// names: a file is read when it is checked.
struct CheckStep {
    enum class Kind {
        file,
        standardInput,
        folderWithoutRecursion,  // a folder named without -r, as grep names it
        unreadableFolder,        // a folder below a named one that could not be read
    };
    Kind kind;
    std::string name;
};

std::vector<CheckStep> checkSteps(const std::vector<std::string>& inputs, bool recursive);

// The names of the files to check, in the order of the steps.
std::vector<std::string> filesToCheck(const std::vector<CheckStep>& steps);
