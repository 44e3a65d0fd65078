#include "checked_file.h"

#include <cstdio>

#include "error_codes.h"

bool CheckedFile::unreadable() const
{
    return lvxCodes::meansUnreadable(result().code);
}

CheckedFile checkFile(const std::string& name, std::size_t maxErrors)
{
    CheckedFile checked;
    checked.label = name;
    lvxParser parser;
    parser.fileName = name;
    parser.maxErrors = maxErrors;
    parser.parse();
    checked.findings = Findings::take(parser);
    checked.bytes = parser.takeFileBytes();
    return checked;
}

CheckedFile checkStandardInput(std::size_t maxErrors)
{
    CheckedFile checked;
    checked.label = standardInputLabel;
    checked.standardInput = true;
    const std::size_t wanted = static_cast<std::size_t>(lvxParser::maxFileSize) + 1;
    // Unbuffered, so that not a byte past the limit is taken from a pipe or
    // a file that the caller goes on reading.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    checked.bytes.resize(wanted);
    std::size_t got = 0;
    while (got < wanted) {
        const std::size_t n = std::fread(&checked.bytes[got], 1, wanted - got, stdin);
        got += n;
        if (n == 0)
            break;
    }
    const bool failed = std::ferror(stdin) != 0;
    checked.bytes.resize(got);
    if (failed) {
        // A folder as standard input, say: nothing that could be read.
        checked.findings = Findings::only(lvxParser::unreadableFile());
        checked.bytes.clear();
        return checked;
    }
    lvxParser parser;
    parser.maxErrors = maxErrors;
    parser.parseBytes(checked.bytes.data(), checked.bytes.size());
    checked.findings = Findings::take(parser);
    return checked;
}
