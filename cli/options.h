#pragma once

#include <string>
#include <vector>

enum class ColorMode { automatic, always, never };

// How the results are written: for a person (text), for editors and compilers'
// tools (gnu), for programs (json), for workflow annotations (github).
enum class Format { text, gnu, json, github };

struct Options {
    Format format = Format::text;
    ColorMode color = ColorMode::automatic;
    bool quiet = false;      // nothing for correct files
    bool recursive = false;  // a named folder stands for every *.lvx below it
    bool help = false;
    bool version = false;
    // File names as given; "-" is standard input.
    std::vector<std::string> inputs;
    std::string error;  // a usage error, in words for standard error
};

// Reads the arguments the way GNU tools do: options and names in any order,
// short options bundled (-qr), "--" ends the options, "-" alone is a name.
Options parseOptions(int argc, char** argv);

extern const char usageText[];
// The short form of the usage, after a usage error.
extern const char usageHint[];
