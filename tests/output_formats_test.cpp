// The output formats are one table in the code (output_formats.h). Every
// other place that lists them must list exactly the table's names, in its
// order: the usage text, and the files that cannot include the table, the
// bash completion, the man page, the install check and the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cli_run.h"
#include "output_formats.h"

namespace {

using Names = std::vector<std::string>;

std::string readSource(const std::string& path)
{
    return clitest::readAll(std::string(QUORVEL_SOURCE_DIR) + "/" + path);
}

Names tableNames()
{
    Names names;
    for (const OutputFormat& format : outputFormats())
        names.push_back(format.name);
    return names;
}

// The text after the first `from` up to the next `to`; empty without `from`.
std::string between(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return "";
    const std::size_t begin = start + from.size();
    return text.substr(begin, text.find(to, begin) - begin);
}

// The pieces of the text between the separators, empty pieces left out.
Names split(std::string text, const std::vector<std::string>& separators)
{
    for (const std::string& separator : separators)
        for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + 1))
            text.replace(at, separator.size(), "\n");
    Names pieces;
    std::size_t begin = 0;
    for (std::size_t end = text.find('\n'); begin <= text.size(); end = text.find('\n', begin)) {
        if (end == std::string::npos)
            end = text.size();
        if (end > begin)
            pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

// What follows each `marker` in the text, up to `end`: the headings of a list.
Names itemsAfter(const std::string& text, const std::string& marker, char end)
{
    Names items;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::size_t begin = at + marker.size();
        items.push_back(text.substr(begin, text.find(end, begin) - begin));
    }
    return items;
}

// The bold words of a roff line ".BR bold roman bold ...": its first, third,
// ... argument; an argument is a word or a text in double quotes.
Names roffBold(const std::string& arguments)
{
    Names bold;
    std::size_t at = 0;
    for (int index = 0;; ++index) {
        at = arguments.find_first_not_of(' ', at);
        if (at == std::string::npos)
            return bold;
        const bool quoted = arguments[at] == '"';
        const std::size_t begin = quoted ? at + 1 : at;
        const std::size_t end = std::min(arguments.find(quoted ? '"' : ' ', begin), arguments.size());
        if (index % 2 == 0)
            bold.push_back(arguments.substr(begin, end - begin));
        at = quoted ? end + 1 : end;
    }
}

TEST(OutputFormats, EveryListOfThemNamesExactlyTheTable)
{
    const std::string manPage = readSource("packaging/quorvel.1");
    const std::string readme = readSource("README.md");
    const struct {
        const char* where;
        std::function<Names()> names;
    } places[] = {
        {"--help",
         [] {
             const std::string usage = clitest::quorvel({"--help"}).out;
             return split(between(usage, "--format=FORMAT   Ausgabe als ", "\n"), {" (Standard)", ", ", " oder "});
         }},
        {"the bash completion",
         [] { return split(between(readSource("packaging/quorvel.bash-completion"), "formats='", "'"), {" "}); }},
        {"the install check's completion of --format=",
         [] {
             const std::string script = readSource("packaging/check-install");
             return split(between(script, "complete_words quorvel --format=)\" = \"", "\""), {" "});
         }},
        {"the man page at --format", [&] { return roffBold(between(manPage, "Die Ausgabe als\n.BR ", "\n")); }},
        {"the man page's section FORMATE",
         [&] { return itemsAfter(between(manPage, ".SH FORMATE\n", "\n.SH "), ".TP\n.B ", '\n'); }},
        {"the README's table of options", [&] { return split(between(readme, "`--format=", "`"), {"\\|"}); }},
        {"the README's list of formats",
         [&] { return itemsAfter(between(readme, "**Formats.**", "\n**"), "\n- `", '`'); }},
    };
    for (const auto& place : places)
        EXPECT_EQ(place.names(), tableNames()) << place.where;
}

}  // namespace
