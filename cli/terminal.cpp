/*
 * Decides from the environment and standard output whether to colour and how wide one output line
 * may be. The width tries COLUMNS first. If that fails and stdout is a terminal, it asks the
 * window-size ioctl where the platform has one, and falls back to 80. Off a terminal the width is
 * 120.
 */
#include "terminal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

constexpr std::size_t widthOffTerminal = 120;
constexpr std::size_t widthOnUnknownTerminal = 80;

bool isSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

std::size_t columnsVariable()
{
    const char* value = std::getenv("COLUMNS");
    if (!isSet(value))
        return 0;
    char* end = nullptr;
    const unsigned long columns = std::strtoul(value, &end, 10);
    // The whole value must be digits. A leading minus is refused because strtoul would accept it
    // and negate the result. "0" also yields 0, which callers take as unset.
    return *end == '\0' && value[0] != '-' ? static_cast<std::size_t>(columns) : 0;
}

std::size_t terminalColumns()
{
#if defined(TIOCGWINSZ)
    winsize size{};
    if (ioctl(fileno(stdout), TIOCGWINSZ, &size) == 0)
        return size.ws_col;
#endif
    return 0;
}

}  // namespace

bool useColor(ColorMode mode)
{
    if (mode != ColorMode::automatic)
        return mode == ColorMode::always;
    const char* term = std::getenv("TERM");
    return isatty(fileno(stdout)) && isSet(term) && std::strcmp(term, "dumb") != 0 &&
           !isSet(std::getenv("NO_COLOR"));
}

std::size_t outputWidth()
{
    if (const std::size_t columns = columnsVariable())
        return columns;
    if (!isatty(fileno(stdout)))
        return widthOffTerminal;
    const std::size_t columns = terminalColumns();
    return columns != 0 ? columns : widthOnUnknownTerminal;
}
