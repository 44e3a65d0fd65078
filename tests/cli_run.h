#pragma once

// Runs the command-line checker as a shell would, and what it answered.

#include <string>
#include <vector>

namespace clitest {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

struct Call {
    std::vector<std::string> arguments;
    std::string environment;            // "NAME=value ..." before the command
    std::string folder;                 // the working folder; empty: the test's
    std::string input = "/dev/null";    // standard input
    std::string output;                 // standard output; empty: captured
};

Outcome quorvel(const Call& call);
Outcome quorvel(const std::vector<std::string>& arguments);

std::string quoted(const std::string& argument);
std::string readAll(const std::string& path);
std::string example(const std::string& name);   // a bundled example, by absolute path
std::string examplesFolder();
std::string firstLine(const std::string& text);

extern const std::string success;

}  // namespace clitest
