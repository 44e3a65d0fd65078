#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "code_actions.h"
#include "diagnostics.h"
#include "documents.h"
#include "positions.h"

// The shapes of the Language Server Protocol's messages in JSON, read and
// written: what the dispatch needs of them, and nothing it does itself.
namespace lspMessages {

using nlohmann::json;

// The error codes of JSON-RPC and of the protocol.
enum ErrorCode : int {
    parseError = -32700,
    invalidRequest = -32600,
    methodNotFound = -32601,
    invalidParams = -32602,
    internalError = -32603,
    serverNotInitialized = -32002,
};

// Whether a JSON text nests arrays and objects deeper than limit, told
// without building it, in one pass that jumps over strings.
bool nestsDeeperThan(std::string_view text, int limit);

// A member of an object, or nullptr where the value is no object or lacks it.
const json* member(const json& object, std::string_view key);
// The member as a string, an integer, a boolean; empty where it is not one.
std::optional<std::string> stringMember(const json& object, std::string_view key);
std::optional<std::int64_t> integerMember(const json& object, std::string_view key);
bool isTrue(const json* value);

std::optional<Range> rangeOf(const json& value);
json toJson(Position position);
json toJson(const Range& range);

// The changes of a textDocument/didChange; empty where one of them cannot
// be read.
std::optional<std::vector<TextChange>> changesOf(const json& contentChanges);

// What the client offers at initialize.
PositionEncoding encodingOffered(const json& capabilities);
bool relatedInformationOffered(const json& capabilities);

// The answer to initialize: what this server does.
json serverCapabilities(PositionEncoding encoding);

// The diagnostics of a document, to be published. Where the client shows
// related information, the whole message goes there, at the same range;
// else after the diagnostic's own message.
json publishedDiagnostics(const std::string& uri, std::optional<std::int64_t> version,
                          const std::vector<Diagnostic>& diagnostics, bool relatedInformation);

// The answer to textDocument/codeAction: the actions as the protocol's
// CodeAction objects of kind quickfix, each with its edit of the document at
// uri and the diagnostics of the request's context that it cures, as the
// client sent them.
json codeActionsJson(const std::string& uri, const std::vector<RepairAction>& actions, const json& diagnostics);
// Whether a request's context.only, where it has one, asks for quick fixes.
bool quickFixesAsked(const json& context);

json response(const json& id, json result);
json errorResponse(const json& id, int code, const std::string& message);
json notification(const std::string& method, json params);

}  // namespace lspMessages
