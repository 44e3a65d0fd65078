#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "output_formats.h"

enum class ColorMode { automatic, always, never };

// --fix writes a corrected copy of each tip file, --diff shows its repairs
// as a diff (repair_run.h).
enum class RepairMode { none, fix, diff };

struct Options {
    // How the results are written: a row of the table of output formats.
    const OutputFormat* format = &outputFormats().front();
    ColorMode color = ColorMode::automatic;
    bool quiet = false;      // nothing for correct files
    bool recursive = false;  // a named folder stands for every *.lvx below it
    // The errors shown per file, 0 for all; as clang's error limit, so that a
    // file with hundreds of faulty tickets does not flood a terminal.
    std::size_t maxErrors = 20;
    // The files checked side by side; 0 for one for each processor.
    unsigned jobs = 0;
    RepairMode repair = RepairMode::none;
    std::string output;  // -o: where --fix writes the copy; empty: beside the tip file
    bool force = false;  // --fix may replace a file that is there
    bool help = false;
    bool version = false;
    // Serve an editor over the Language Server Protocol on standard input
    // and output instead of checking named files.
    bool lsp = false;
    // File names as given; "-" is standard input.
    std::vector<std::string> inputs;
    std::string error;  // a usage error, in words for standard error
};

// Reads the arguments the way GNU tools do: options and names in any order,
// short options bundled (-qr), "--" ends the options, "-" alone is a name.
Options parseOptions(int argc, char** argv);

// The most files checked side by side that -j takes: far more than any
// machine's processors, and a bound on the results held at once.
inline constexpr unsigned maxJobs = 256;

// The whole usage, for --help.
std::string usageText();
// The short form of the usage, after a usage error.
extern const char usageHint[];
