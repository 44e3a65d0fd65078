// The language server over whatever an editor might send: raw bytes on its
// input, framing and all, or, where the input begins with the line
// "messages", one message body a line, each framed as it should be, so that
// the fuzzer's changes reach the messages themselves. Beyond "no crash":
// it ends with status 0 or 1; every answer is a well-formed frame of a JSON
// object of JSON-RPC 2.0, a response with a result or an error, or a
// notification; every diagnostic's range begins before it ends. And on the
// input taken as a document's text, where it is UTF-8: each character's
// offset is found again from its position, in both encodings, and the quick
// fix that applies every repair, made through its positions, gives what the
// repairs give made on the bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "code_actions.h"
#include "documents.h"
#include "positions.h"
#include "repairs.h"
#include "serve.h"
#include "utf8.h"

namespace {

using nlohmann::json;

[[noreturn]] void broken(const std::string& problem)
{
    std::fprintf(stderr, "property broken: %s\n", problem.c_str());
    std::abort();
}

std::string framedLines(const std::string& lines)
{
    std::string framed;
    std::istringstream in(lines);
    for (std::string body; std::getline(in, body);)
        framed += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    return framed;
}

bool before(const json& a, const json& b)
{
    const auto number = [](const json& position, const char* key) {
        return position.contains(key) && position[key].is_number_unsigned() ? position[key].get<std::uint64_t>() : 0;
    };
    return number(a, "line") < number(b, "line") ||
           (number(a, "line") == number(b, "line") && number(a, "character") <= number(b, "character"));
}

void checkDiagnostics(const json& params)
{
    if (!params.is_object() || !params.contains("uri") || !params["uri"].is_string() ||
        !params.contains("diagnostics") || !params["diagnostics"].is_array())
        broken("published diagnostics without uri or list: " + params.dump());
    for (const json& diagnostic : params["diagnostics"]) {
        const json& range = diagnostic.value("range", json());
        if (!range.is_object() || !before(range.value("start", json()), range.value("end", json())))
            broken("a diagnostic's range ends before it begins: " + diagnostic.dump());
        if (diagnostic.value("severity", 0) != 1 || diagnostic.value("source", "") != "quorvel" ||
            diagnostic.value("message", "").empty())
            broken("a diagnostic without severity, source or message: " + diagnostic.dump());
    }
}

void checkAnswer(const json& answer)
{
    if (!answer.is_object() || answer.value("jsonrpc", "") != "2.0")
        broken("an answer that is no JSON-RPC 2.0 object: " + answer.dump());
    if (answer.contains("method")) {
        if (answer["method"] == "textDocument/publishDiagnostics")
            checkDiagnostics(answer.value("params", json()));
        return;
    }
    if (!answer.contains("id") || answer.contains("result") == answer.contains("error"))
        broken("a response without id, or not with exactly one of result and error: " + answer.dump());
    if (answer.contains("error") &&
        (!answer["error"].value("code", json()).is_number_integer() || answer["error"].value("message", "").empty()))
        broken("an error without code or message: " + answer.dump());
}

void checkOutput(const std::string& output)
{
    constexpr std::string_view prefix = "Content-Length: ";
    std::size_t at = 0;
    while (at < output.size()) {
        const std::size_t headerEnd = output.find("\r\n\r\n", at);
        if (output.compare(at, prefix.size(), prefix) != 0 || headerEnd == std::string::npos)
            broken("an answer that is no frame at " + std::to_string(at));
        const std::size_t length = std::stoul(output.substr(at + prefix.size(), headerEnd - at - prefix.size()));
        if (headerEnd + 4 + length > output.size())
            broken("a frame longer than the output");
        const json answer = json::parse(output.substr(headerEnd + 4, length), nullptr, false);
        if (answer.is_discarded())
            broken("an answer that is no JSON: " + output.substr(headerEnd + 4, length));
        checkAnswer(answer);
        at = headerEnd + 4 + length;
    }
}

bool wellFormed(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Sequence sequence = utf8::sequenceAt(text, at);
        if (!sequence.well)
            return false;
        at += sequence.length;
    }
    return true;
}

// Every character's start (but the byte-order mark's, and an LF's after a
// CR) found again from its position; at most every 16th, so that a long
// input stays quick.
void checkPositions(std::string_view text)
{
    if (!wellFormed(text))
        return;
    for (const PositionEncoding encoding : {PositionEncoding::utf16, PositionEncoding::utf8}) {
        PositionFinder finder(text, encoding);
        std::size_t count = 0;
        for (std::size_t at = byteOrderMarkLength(text); at <= text.size(); at += at < text.size() ? utf8::sequenceAt(text, at).length : 1) {
            const bool lineFeedOfPair = at > 0 && at < text.size() && text[at] == '\n' && text[at - 1] == '\r';
            if (lineFeedOfPair || count++ % 16 != 0)
                continue;
            const Position position = finder.at(at);
            if (offsetOf(text, position, encoding) != at)
                broken("offset " + std::to_string(at) + " is not found again from line " + std::to_string(position.line) +
                       ", character " + std::to_string(position.character));
        }
    }
}

void checkRepairEdits(std::string_view text)
{
    if (!wellFormed(text))
        return;
    const std::string repaired = applyRepairs(text, findRepairs(text));
    const Range everything{{0, 0}, {UINT32_MAX, 0}};
    for (const PositionEncoding encoding : {PositionEncoding::utf16, PositionEncoding::utf8}) {
        const std::vector<RepairAction> actions = repairActionsAt(text, encoding, everything);
        if (actions.empty()) {
            if (repaired != text)
                broken("repairs without a quick fix");
            continue;
        }
        const RepairAction& all = actions.back();
        if (!all.appliesAll || actions.size() != all.edits.size() + 1)
            broken("not one quick fix for each repair and one for all");
        std::string edited(text);
        for (std::size_t i = all.edits.size(); i-- > 0;)
            applyChange(edited, TextChange{all.edits[i].range, all.edits[i].newText}, encoding);
        if (edited != repaired)
            broken("the quick fix for all does not give what the repairs give");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string raw(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view linesMark = "messages\n";
    const std::string input = raw.compare(0, linesMark.size(), linesMark) == 0 ? framedLines(raw.substr(linesMark.size())) : raw;
    std::stringbuf in(input);
    std::stringbuf out;
    const int status = serveLanguageClient(in, out);
    if (status != 0 && status != 1)
        broken("exit status " + std::to_string(status));
    checkOutput(out.str());
    checkPositions(raw);
    checkRepairEdits(raw);
    return 0;
}
