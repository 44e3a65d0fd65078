/*
 * Runs the checker binary through a shell command built from a Call: an optional cd into a folder,
 * an environment without COLUMNS and NO_COLOR, quoted arguments, and redirected streams. Standard
 * output and error go to temporary files, which are read back once std::system returns, giving an
 * Outcome with the exit status.
 */
#include "cli_run.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "test_files.h"

namespace clitest {

const std::string success = "Datei korrekt. Tipps nun spielbar.";

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string quoted(const std::string& argument)
{
    std::string out = "'";
    // Each quote ends the quoting, adds an escaped quote and reopens it, so it's becomes
    // 'it'\''s'.
    for (const char c : argument)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Outcome quorvel(const Call& call)
{
    const std::string out = lvxtest::tempPath("cli.out");
    const std::string err = lvxtest::tempPath("cli.err");
    std::string command = call.folder.empty() ? std::string() : "cd " + quoted(call.folder) + " && ";
    // The tests decide about colour and width themselves.
    command += "env -u COLUMNS -u NO_COLOR " + call.environment + " " + QUORVEL_BINARY;
    for (const std::string& argument : call.arguments)
        command += " " + quoted(argument);
    command += " >" + (call.output.empty() ? out : call.output) + " 2>" + err + " <" + quoted(call.input);
    const int raw = std::system(command.c_str());
    Outcome run;
    // A run ended by a signal gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // When output went to the caller's file, out stays empty.
    run.out = call.output.empty() ? readAll(out) : std::string();
    run.err = readAll(err);
    return run;
}

Outcome quorvel(const std::vector<std::string>& arguments)
{
    Call call;
    call.arguments = arguments;
    return quorvel(call);
}

std::string examplesFolder()
{
    return std::string(QUORVEL_SOURCE_DIR) + "/examples";
}

std::string example(const std::string& name)
{
    return examplesFolder() + "/" + name;
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

}  // namespace clitest
