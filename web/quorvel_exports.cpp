// What the page's module calls in the checker: the bytes of a chosen file go
// through the same validator and presentation as the command-line checker's
// and come back as the same JSON, so that both faces answer alike to the
// byte. Every text handed out is owned by the caller, who frees it with free().
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

#include "error_codes.h"
#include "findings.h"
#include "file_name.h"
#include "hints.h"
#include "json.h"
#include "lvx_parser.h"
#include "repair_json.h"
#include "repairs.h"
#include "result_texts.h"

namespace {

char* ownedCopy(const std::string& text)
{
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

extern "C" {

// The check of size bytes at data, which have no file name, as one JSON
// object labelled with the chosen file's name, with at most maxErrors errors
// (0: all), as the command line's --max-errors. The page hands in no more
// than one byte past the size limit, which is all the check needs, and the
// file's whole size apart: a file over the limit is named with its size, as
// the native checker names a file on disk.
EMSCRIPTEN_KEEPALIVE char* quorvelCheck(const char* data, std::size_t size, double wholeSize, const char* label,
                                        std::size_t maxErrors)
{
    const std::string_view bytes(data != nullptr ? data : "", size);
    lvxParser parser;
    parser.maxErrors = maxErrors;
    parser.parseBytes(bytes.data(), bytes.size());
    Findings findings = Findings::take(parser);
    // A file over the limit is its only error.
    if (!findings.ok() && findings.first().code == lvxCodes::fileTooLarge &&
        wholeSize > static_cast<double>(lvxParser::maxFileSize))
        findings.errors.front().hint = lvxHints::fileTooLarge(static_cast<std::uint64_t>(wholeSize), false);
    return ownedCopy(jsonResult(label, findings, bytes));
}

// A chosen file's name against the validator's rule for names: "null" when the
// name passes, otherwise the validator's own result for it, as JSON. The name
// goes in enclosed in quotes, which the check removes again: a browser hands
// the file's own name, which is judged as it is, quotes and all.
EMSCRIPTEN_KEEPALIVE char* quorvelCheckName(const char* name)
{
    if (lvxFileName::hasTipFileExtension(name))
        return ownedCopy("null");
    lvxParser parser;
    parser.fileName = "\"" + std::string(name) + "\"";
    parser.parseMemory(nullptr, 0);
    return ownedCopy(jsonResult(name, Findings::of(parser), {}));
}

// The validator's result for a file that is there but cannot be read, as a
// browser reports a chosen file that it cannot read after all.
EMSCRIPTEN_KEEPALIVE char* quorvelUnreadable(const char* label)
{
    return ownedCopy(jsonResult(label, Findings::only(lvxParser::unreadableFile()), {}));
}

// The safe repairs of size bytes at data, which have no file name, as JSON
// (see repair_json.h), and the corrected copy, as quorvel --fix writes it,
// in a new buffer of the caller's to free: its address at *copy and its
// size at *copySize, or null and 0 where nothing can be repaired.
EMSCRIPTEN_KEEPALIVE char* quorvelRepair(const char* data, std::size_t size, char** copy, std::size_t* copySize)
{
    const std::string_view bytes(data != nullptr ? data : "", size);
    const std::vector<Repair> repairs = findRepairs(bytes);
    *copy = nullptr;
    *copySize = 0;
    if (!repairs.empty()) {
        const std::string corrected = applyRepairs(bytes, repairs);
        *copy = static_cast<char*>(std::malloc(corrected.size()));
        if (*copy == nullptr)
            return nullptr;
        std::memcpy(*copy, corrected.data(), corrected.size());
        *copySize = corrected.size();
    }
    return ownedCopy(repairsJson(bytes, repairs));
}

// The texts and the limit that the page needs around a check, as JSON.
EMSCRIPTEN_KEEPALIVE char* quorvelTexts()
{
    std::string out = "{\"progress\": " + jsonString(progressText);
    out += ", \"maxFileSize\": " + std::to_string(lvxParser::maxFileSize);
    return ownedCopy(out + "}");
}

}  // extern "C"
