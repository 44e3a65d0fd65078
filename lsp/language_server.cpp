#include "language_server.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "diagnostics.h"
#include "messages.h"

using namespace lspMessages;

namespace {

// The messages of the protocol nest a few levels deep; a body that nests
// deeper is refused before it is built, which would cost memory many times
// its size.
constexpr int maxDepth = 64;

// A request's id is an integer or a string; anything else is no request.
bool isId(const json& id)
{
    return id.is_string() || id.is_number();
}

// The id an answer to the message carries: its own, or null where it has
// none that could be answered.
json answerId(const json& message)
{
    const json* id = member(message, "id");
    return id != nullptr && isId(*id) ? *id : json(nullptr);
}

// A member, or an empty object where there is none; never a copy, since a
// client's JSON may nest deeper than a copy's recursion should go.
const json& memberOrEmpty(const json& object, std::string_view key)
{
    static const json none = json::object();
    const json* value = member(object, key);
    return value != nullptr ? *value : none;
}

// The URI of the document a notification is about.
std::optional<std::string> documentUri(const json& params)
{
    const json* textDocument = member(params, "textDocument");
    return textDocument != nullptr ? stringMember(*textDocument, "uri") : std::nullopt;
}

}  // namespace

void LanguageServer::receive(std::string_view body)
{
    if (nestsDeeperThan(body, maxDepth))
        return replyError(nullptr, parseError, "Die Nachricht ist tiefer verschachtelt als jede Nachricht des Protokolls.");
    const json message = json::parse(body.begin(), body.end(), nullptr, false);
    if (message.is_discarded())
        return replyError(nullptr, parseError, "Die Nachricht ist kein gültiges JSON.");
    // Whatever goes wrong in one message is answered, and the next one read.
    try {
        handle(message);
    } catch (const std::exception&) {
        replyError(answerId(message), internalError, "Bei dieser Nachricht ist ein interner Fehler aufgetreten.");
    }
}

void LanguageServer::refuseFrame(const std::string& problem)
{
    replyError(nullptr, parseError, problem);
}

void LanguageServer::handle(const json& message)
{
    const json* id = member(message, "id");
    const json* method = member(message, "method");
    if (method == nullptr && (member(message, "result") != nullptr || member(message, "error") != nullptr))
        return;  // an answer, but this server asks nothing
    if (method == nullptr || !method->is_string() || (id != nullptr && !isId(*id)))
        return replyError(answerId(message), invalidRequest, "Die Nachricht ist weder eine Anfrage noch eine Mitteilung.");
    const std::string& name = method->get_ref<const std::string&>();
    if (id != nullptr)
        handleRequest(*id, name, memberOrEmpty(message, "params"));
    else
        handleNotification(name, memberOrEmpty(message, "params"));
}

void LanguageServer::handleRequest(const json& id, const std::string& method, const json& params)
{
    if (shutdownAsked)
        return replyError(id, invalidRequest, "Der Server wird beendet; nach shutdown folgt nur noch exit.");
    if (method == "initialize")
        return initialize(id, params);
    if (!initialized)
        return replyError(id, serverNotInitialized, "Der Server ist noch nicht initialisiert; zuerst kommt initialize.");
    if (method == "shutdown") {
        shutdownAsked = true;
        return send(response(id, nullptr));
    }
    if (method == "textDocument/codeAction")
        return codeAction(id, params);
    replyError(id, methodNotFound, "Unbekannte Methode: " + method);
}

// Unknown notifications, and all before initialize, are passed over, as the
// protocol asks; exit is heard always.
void LanguageServer::handleNotification(const std::string& method, const json& params)
{
    if (method == "exit") {
        exitCame = true;
        return;
    }
    if (!initialized || shutdownAsked)
        return;
    if (method == "textDocument/didOpen")
        didOpen(params);
    else if (method == "textDocument/didChange")
        didChange(params);
    else if (method == "textDocument/didSave")
        didSave(params);
    else if (method == "textDocument/didClose")
        didClose(params);
}

void LanguageServer::initialize(const json& id, const json& params)
{
    if (initialized)
        return replyError(id, invalidRequest, "Der Server ist schon initialisiert.");
    if (!params.is_object())
        return replyError(id, invalidParams, "Die Parameter von initialize sind kein Objekt.");
    const json& offered = memberOrEmpty(params, "capabilities");
    encoding = encodingOffered(offered);
    relatedInformation = relatedInformationOffered(offered);
    documents.setEncoding(encoding);
    initialized = true;
    send(response(id, serverCapabilities(encoding)));
}

void LanguageServer::didOpen(const json& params)
{
    const json* textDocument = member(params, "textDocument");
    const std::optional<std::string> uri = documentUri(params);
    std::optional<std::string> text = textDocument != nullptr ? stringMember(*textDocument, "text") : std::nullopt;
    if (!uri || !text)
        return passOver("textDocument/didOpen");
    const std::optional<std::int64_t> version = integerMember(*textDocument, "version");
    documents.open(*uri, std::move(*text), version.value_or(0));
    publish(*uri);
}

void LanguageServer::didChange(const json& params)
{
    const std::optional<std::string> uri = documentUri(params);
    const json* contentChanges = member(params, "contentChanges");
    const std::optional<std::vector<TextChange>> changes =
        contentChanges != nullptr ? changesOf(*contentChanges) : std::nullopt;
    if (!uri || !changes)
        return passOver("textDocument/didChange");
    const OpenDocument* document = documents.find(*uri);
    if (document == nullptr)
        return;
    const std::int64_t version = integerMember(*member(params, "textDocument"), "version").value_or(document->version);
    documents.change(*uri, *changes, version);
    publish(*uri);
}

// The text is the one the changes made; a client that sends it all the same
// has it replace the held one.
void LanguageServer::didSave(const json& params)
{
    const std::optional<std::string> uri = documentUri(params);
    if (!uri)
        return passOver("textDocument/didSave");
    if (documents.find(*uri) == nullptr)
        return;
    if (std::optional<std::string> text = stringMember(params, "text"))
        documents.replace(*uri, std::move(*text));
    publish(*uri);
}

// A closed document keeps no diagnostics in the editor.
void LanguageServer::didClose(const json& params)
{
    const std::optional<std::string> uri = documentUri(params);
    if (!uri)
        return passOver("textDocument/didClose");
    documents.close(*uri);
    send(publishedDiagnostics(*uri, std::nullopt, {}, relatedInformation));
}

// The repairs of the document the editor holds, where the request's range
// meets them; a document that is not open has none.
void LanguageServer::codeAction(const json& id, const json& params)
{
    const std::optional<std::string> uri = documentUri(params);
    const json* place = member(params, "range");
    const std::optional<Range> range = place != nullptr ? rangeOf(*place) : std::nullopt;
    if (!uri || !range)
        return replyError(id, invalidParams, "Die Anfrage textDocument/codeAction nennt kein Dokument oder keinen Bereich.");
    const json& context = memberOrEmpty(params, "context");
    const OpenDocument* document = documents.find(*uri);
    if (document == nullptr || !quickFixesAsked(context))
        return send(response(id, json::array()));
    const std::vector<RepairAction> actions = repairActionsAt(document->text, encoding, *range);
    send(response(id, codeActionsJson(*uri, actions, memberOrEmpty(context, "diagnostics"))));
}

void LanguageServer::publish(const std::string& uri)
{
    const OpenDocument* document = documents.find(uri);
    send(publishedDiagnostics(uri, document->version, diagnosticsOf(document->text, encoding), relatedInformation));
}

// A notification whose parameters cannot be read has no answer; the client's
// log says why nothing happened.
void LanguageServer::passOver(const std::string& method)
{
    constexpr int warning = 2;
    send(notification("window/logMessage",
                      {{"type", warning},
                       {"message", "Die Mitteilung " + method + " wurde übergangen: ihre Parameter sind unvollständig."}}));
}

void LanguageServer::replyError(const json& id, int code, const std::string& message)
{
    send(errorResponse(id, code, message));
}

// Texts quoted from a document are UTF-8 as it is; a stray byte is written
// as U+FFFD rather than lose the message.
void LanguageServer::send(const json& message)
{
    sendBody(message.dump(-1, ' ', false, json::error_handler_t::replace));
}
