/*
 * Translates between the protocol's JSON and the server's own types. Readers turn positions,
 * ranges, text changes and client capabilities into values; writers build capabilities, published
 * diagnostics, code actions and JSON-RPC envelopes. Every reader goes through member and checks a
 * value's type before get, so a message of the wrong shape yields nullptr or an empty optional.
 * publishedDiagnostics returns a whole notification, while codeActionsJson returns a bare list,
 * not an envelope.
 */
#include "messages.h"

#include <limits>

namespace lspMessages {

namespace {

// The protocol's numbers for an Error severity and for incremental document sync; every diagnostic
// is sent with the former.
constexpr int severityError = 1;
constexpr int incrementalSync = 2;
constexpr char quickFix[] = "quickfix";

// A position's numbers are unsigned and fit in 32 bits.
std::optional<std::uint32_t> uintegerMember(const json& object, std::string_view key)
{
    const json* value = member(object, key);
    if (value == nullptr || !value->is_number_unsigned())
        return std::nullopt;
    // Only unsigned integers reach here, so a negative number or a fraction is refused; one above
    // 4294967295 is refused too, not wrapped into a small number.
    const auto number = value->get<std::uint64_t>();
    if (number > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

std::optional<Position> positionOf(const json& value)
{
    const std::optional<std::uint32_t> line = uintegerMember(value, "line");
    const std::optional<std::uint32_t> character = uintegerMember(value, "character");
    if (!line || !character)
        return std::nullopt;
    return Position{*line, *character};
}

const char* encodingName(PositionEncoding encoding)
{
    return encoding == PositionEncoding::utf8 ? "utf-8" : "utf-16";
}

// Each diagnostic goes out as an error with this server's source. Where fullMessage adds nothing
// it stays short; otherwise the full text goes to relatedInformation at the same range, or is
// appended after a line break.
json diagnosticJson(const std::string& uri, const Diagnostic& diagnostic, bool relatedInformation)
{
    json shown = {
        {"range", toJson(diagnostic.range)},
        {"severity", severityError},
        {"source", "quorvel"},
        {"message", diagnostic.message},
    };
    if (!diagnostic.code.empty())
        shown["code"] = diagnostic.code;
    if (diagnostic.fullMessage == diagnostic.message)
        return shown;
    if (relatedInformation) {
        const json location = {{"uri", uri}, {"range", toJson(diagnostic.range)}};
        shown["relatedInformation"] = json::array({{{"location", location}, {"message", diagnostic.fullMessage}}});
    } else {
        shown["message"] = diagnostic.message + "\n" + diagnostic.fullMessage;
    }
    return shown;
}

// The client's diagnostics of this server that the action cures: those with
// the code of one it cures and a range that meets its range (a client may
// hand back its own rendering of the range, in bytes where it shows bytes).
// The errors of a document lie apart, so no other error of that code meets
// it.
json curedDiagnostics(const json& diagnostics, const std::vector<Diagnostic>& cured)
{
    // A client that sent no array gets actions that name no diagnostics; below, only entries with
    // a readable range and this server's source are candidates.
    json fixed = json::array();
    if (!diagnostics.is_array())
        return fixed;
    for (const json& diagnostic : diagnostics) {
        const json* place = member(diagnostic, "range");
        const std::optional<Range> at = place != nullptr ? rangeOf(*place) : std::nullopt;
        if (!at || stringMember(diagnostic, "source") != std::optional<std::string>("quorvel"))
            continue;
        const std::optional<std::string> code = stringMember(diagnostic, "code");
        // A client diagnostic without a string code never matches, since an empty optional equals
        // no string, not even an empty code; the break lists each client diagnostic once even
        // where several cured errors meet it.
        for (const Diagnostic& mine : cured)
            if (code == mine.code && meet(*at, mine.range)) {
                fixed.push_back(diagnostic);
                break;
            }
    }
    return fixed;
}

// Where the string whose content begins at start ends: its closing quote,
// the first one not escaped by an odd number of backslashes.
std::size_t stringEnd(std::string_view text, std::size_t start)
{
    // Walks from quote to quote, counting the backslashes just before each one but none before
    // start. For content a\"b" the quote at 2 follows one backslash and is skipped; the one at 4
    // ends it. With no closing quote, the end is the text's size.
    for (std::size_t from = start;;) {
        const std::size_t quote = text.find('"', from);
        if (quote == std::string_view::npos)
            return text.size();
        std::size_t backslashes = 0;
        while (quote - backslashes > start && text[quote - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote;
        from = quote + 1;
    }
}

}  // namespace

// Depth rises at each opener outside strings and falls at each closer; the answer is true at the
// first opener past limit, so with limit 2, [[[ is too deep at its third byte. After a string, i
// stands on the closing quote, which the increment passes.
bool nestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            i = stringEnd(text, i + 1);
        else if ((c == '[' || c == '{') && ++depth > limit)
            return true;
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

const json* member(const json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<std::string> stringMember(const json& object, std::string_view key)
{
    const json* value = member(object, key);
    if (value == nullptr || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::int64_t> integerMember(const json& object, std::string_view key)
{
    const json* value = member(object, key);
    if (value == nullptr || !value->is_number_integer())
        return std::nullopt;
    // A float fails the integer check; an unsigned number above the int64 range is refused here
    // rather than turned negative by get.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return std::nullopt;
    return value->get<std::int64_t>();
}

bool isTrue(const json* value)
{
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

std::optional<Range> rangeOf(const json& value)
{
    const json* start = member(value, "start");
    const json* end = member(value, "end");
    if (start == nullptr || end == nullptr)
        return std::nullopt;
    const std::optional<Position> from = positionOf(*start);
    const std::optional<Position> to = positionOf(*end);
    if (!from || !to)
        return std::nullopt;
    return Range{*from, *to};
}

json toJson(Position position)
{
    return {{"line", position.line}, {"character", position.character}};
}

json toJson(const Range& range)
{
    return {{"start", toJson(range.start)}, {"end", toJson(range.end)}};
}

// An empty array gives an empty list, not an empty optional. One change without a string text, or
// with an unreadable range, refuses them all; a change without range leaves range empty, which in
// the protocol replaces the whole document.
std::optional<std::vector<TextChange>> changesOf(const json& contentChanges)
{
    if (!contentChanges.is_array())
        return std::nullopt;
    std::vector<TextChange> changes;
    for (const json& change : contentChanges) {
        std::optional<std::string> text = stringMember(change, "text");
        if (!text)
            return std::nullopt;
        TextChange read{std::nullopt, std::move(*text)};
        if (const json* range = member(change, "range")) {
            read.range = rangeOf(*range);
            if (!read.range)
                return std::nullopt;
        }
        changes.push_back(std::move(read));
    }
    return changes;
}

// UTF-8 is chosen only where the client lists it among general.positionEncodings; any other list,
// or none, leaves UTF-16, which the protocol has every client support.
PositionEncoding encodingOffered(const json& capabilities)
{
    const json* general = member(capabilities, "general");
    const json* offered = general != nullptr ? member(*general, "positionEncodings") : nullptr;
    if (offered != nullptr && offered->is_array())
        for (const json& name : *offered)
            if (name.is_string() && name.get_ref<const std::string&>() == "utf-8")
                return PositionEncoding::utf8;
    return PositionEncoding::utf16;
}

bool relatedInformationOffered(const json& capabilities)
{
    const json* textDocument = member(capabilities, "textDocument");
    const json* publish = textDocument != nullptr ? member(*textDocument, "publishDiagnostics") : nullptr;
    return publish != nullptr && isTrue(member(*publish, "relatedInformation"));
}

// Every later position must be counted in the encoding named here; saves are announced without
// their text, and only quick fixes are offered as code actions.
json serverCapabilities(PositionEncoding encoding)
{
    const json sync = {{"openClose", true}, {"change", incrementalSync}, {"save", {{"includeText", false}}}};
    const json codeActions = {{"codeActionKinds", json::array({quickFix})}};
    return {
        {"capabilities",
         {{"positionEncoding", encodingName(encoding)}, {"textDocumentSync", sync}, {"codeActionProvider", codeActions}}},
        {"serverInfo", {{"name", "quorvel"}}},
    };
}

json publishedDiagnostics(const std::string& uri, std::optional<std::int64_t> version,
                          const std::vector<Diagnostic>& diagnostics, bool relatedInformation)
{
    json list = json::array();
    for (const Diagnostic& diagnostic : diagnostics)
        list.push_back(diagnosticJson(uri, diagnostic, relatedInformation));
    json params = {{"uri", uri}, {"diagnostics", std::move(list)}};
    // The version is left out, not sent as null, where none is known.
    if (version)
        params["version"] = *version;
    return notification("textDocument/publishDiagnostics", std::move(params));
}

// All edits of an action go under the one uri in changes. An action without appliesAll is marked
// preferred; one with it is not.
json codeActionsJson(const std::string& uri, const std::vector<RepairAction>& actions, const json& diagnostics)
{
    json list = json::array();
    for (const RepairAction& action : actions) {
        json edits = json::array();
        for (const TextEdit& edit : action.edits)
            edits.push_back({{"range", toJson(edit.range)}, {"newText", edit.newText}});
        json shown = {
            {"title", action.title},
            {"kind", quickFix},
            {"diagnostics", curedDiagnostics(diagnostics, action.cures)},
            {"edit", {{"changes", {{uri, std::move(edits)}}}}},
        };
        if (!action.appliesAll)
            shown["isPreferred"] = true;
        list.push_back(std::move(shown));
    }
    return list;
}

bool quickFixesAsked(const json& context)
{
    const json* only = member(context, "only");
    // A context without an only array asks for every kind; ["refactor"] asks for none of these,
    // while [""] or ["quickfix"] asks for quick fixes.
    if (only == nullptr || !only->is_array())
        return true;
    for (const json& kind : *only) {
        if (!kind.is_string())
            continue;
        // A kind asks for its own and every kind below it: "" for all.
        const std::string& asked = kind.get_ref<const std::string&>();
        if (asked.empty() || asked == quickFix)
            return true;
    }
    return false;
}

// The id is echoed as the client's JSON value, so a string id comes back a string.
json response(const json& id, json result)
{
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

json errorResponse(const json& id, int code, const std::string& message)
{
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

json notification(const std::string& method, json params)
{
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

}  // namespace lspMessages
