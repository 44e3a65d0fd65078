// Times commands side by side: runs them in turn, RUNS times each, and
// prints the median wall time of each in milliseconds, the largest resident
// set size of the first, in KiB, and the median CPU time (user and system)
// of each in milliseconds, which a machine busy with other work disturbs
// less than the wall time:
//
//     quorvel_alternate_runs RUNS COMMAND-A... -- COMMAND-B... [-- COMMAND-C...]
//     -> "median-a median-b [median-c] peak-rss-a cpu-a cpu-b [cpu-c]"
//
// The commands start through posix_spawn and write to /dev/null, so that the
// time is the command's own and not that of a shell forking itself.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    long peakKib = 0;
    bool ok = false;
};

Run runOnce(const std::vector<char*>& command)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], &actions, nullptr, command.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child) {
            run.ok = WIFEXITED(status);
            run.peakKib = usage.ru_maxrss;  // KiB on Linux
            const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
            run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
        }
    }
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

// The commands of the arguments after RUNS, separated by "--", each ready
// for posix_spawn (ending in nullptr).
std::vector<std::vector<char*>> commandsOf(int argc, char** argv)
{
    std::vector<std::vector<char*>> commands(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--")
            commands.emplace_back();
        else
            commands.back().push_back(argv[i]);
    }
    for (std::vector<char*>& command : commands)
        command.push_back(nullptr);
    return commands;
}

int main(int argc, char** argv)
{
    const std::vector<std::vector<char*>> commands = commandsOf(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    bool empty = false;
    for (const std::vector<char*>& command : commands)
        empty = empty || command.size() < 2;
    if (runs < 1 || commands.size() < 2 || empty) {
        std::fputs("usage: quorvel_alternate_runs RUNS COMMAND-A... -- COMMAND-B... [-- COMMAND-C...]\n", stderr);
        return 2;
    }
    for (const std::vector<char*>& command : commands)
        runOnce(command);  // one run each to warm the page cache
    std::vector<std::vector<double>> times(commands.size());
    std::vector<std::vector<double>> cpu(commands.size());
    long peakKib = 0;
    for (int run = 0; run < runs; ++run) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const Run result = runOnce(commands[c]);
            if (!result.ok) {
                std::fputs("quorvel_alternate_runs: a command could not be run\n", stderr);
                return 1;
            }
            times[c].push_back(result.milliseconds);
            cpu[c].push_back(result.cpuMilliseconds);
            if (c == 0)
                peakKib = std::max(peakKib, result.peakKib);
        }
    }
    for (const std::vector<double>& each : times)
        std::printf("%.3f ", median(each));
    std::printf("%ld", peakKib);
    for (const std::vector<double>& each : cpu)
        std::printf(" %.3f", median(each));
    std::printf("\n");
    return 0;
}
