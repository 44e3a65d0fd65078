#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "documents.h"
#include "positions.h"

// The server's side of a conversation with an editor over the Language
// Server Protocol: the messages a checker needs (initialize, the document's
// life from didOpen to didClose, shutdown, exit), each document checked
// again whenever it changes and its errors published as diagnostics, and the
// safe repairs offered as quick fixes (codeAction). It
// takes each message's JSON text and answers through send, one message's
// JSON text at a time; the framing is the caller's.
//
// Nothing a client sends ends it but exit: a body that is no JSON, a message
// that is no request, a request it does not know, each gets its error, and
// the conversation goes on.
class LanguageServer {
public:
    using Send = std::function<void(const std::string& body)>;

    explicit LanguageServer(Send send) : sendBody(std::move(send)) {}

    // One message's body, as it came.
    void receive(std::string_view body);
    // A frame that could not be read, and why, in German.
    void refuseFrame(const std::string& problem);

    // The client said exit.
    bool exited() const { return exitCame; }
    // The process's status: 0 when the client asked to shut down first.
    int exitStatus() const { return shutdownAsked ? 0 : 1; }

private:
    using json = nlohmann::json;

    void handle(const json& message);
    void handleRequest(const json& id, const std::string& method, const json& params);
    void handleNotification(const std::string& method, const json& params);

    void initialize(const json& id, const json& params);
    void didOpen(const json& params);
    void didChange(const json& params);
    void didSave(const json& params);
    void didClose(const json& params);
    void codeAction(const json& id, const json& params);

    void publish(const std::string& uri);
    void send(const json& message);
    void passOver(const std::string& method);
    void replyError(const json& id, int code, const std::string& message);

    Send sendBody;
    DocumentStore documents;
    PositionEncoding encoding = PositionEncoding::utf16;
    bool relatedInformation = false;
    bool initialized = false;
    bool shutdownAsked = false;
    bool exitCame = false;
};
