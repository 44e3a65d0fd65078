// The server's side of a conversation, in the process: what it answers to
// each message, what it publishes for each document, and how it ends.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "documents.h"
#include "language_server.h"
#include "serve.h"

namespace {

using nlohmann::json;

// Every document message in these tests uses this one URI, and each publication is checked against
// it.
const std::string uri = "file:///tmp/tipps.lvx";
const std::string head =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<qarn>\n<versionsNr>3.0</versionsNr>\n<wsArt>17</wsArt>\n";
const std::string emoji = "\xF0\x9F\x98\x80";  // 😀: four bytes, two UTF-16 units

// A lotto document with one ticket on line 4, the editor's fifth line.
std::string documentWith(const std::string& tip)
{
    return head + "<schein><lottoTipp>" + tip + "</lottoTipp></schein>\n</qarn>\n";
}
const std::string faulty = documentWith("01,02,03,04,05,46");  // 46 at line 4, characters 34 to 36
const std::string correct = documentWith("01,02,03,04,05,06");

// A server and everything it sent.
class Conversation {
public:
    // The server reports each outgoing body through this callback, which parses it and appends it.
    // As a result, sent holds every message in the order the server wrote it.
    Conversation() : server([this](const std::string& body) { sent.push_back(json::parse(body)); }) {}

    // Builds a JSON-RPC request with the given id and returns its reply. The returned reference
    // points into sent, or at a shared null, so it stays valid only until sent grows. Callers that
    // send more first copy it into a json.
    const json& request(const json& id, const std::string& method, const json& params = json::object())
    {
        return answer(json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}}.dump());
    }
    // A notification has no id. Whatever the server sends in response stays in sent but is not
    // returned.
    void notify(const std::string& method, const json& params = json::object())
    {
        server.receive(json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump());
    }
    // The last message sent after the body was received; null for none.
    const json& answer(const std::string& body)
    {
        // Counting beforehand tells apart a body that drew output from one that drew none.
        const std::size_t before = sent.size();
        server.receive(body);
        // One null shared by every call that drew no output; callers only read it.
        static const json none;
        // When a body makes the server send several messages, only the newest is returned.
        return sent.size() > before ? sent.back() : none;
    }
    const json& initialize(const json& capabilities = json::object())
    {
        // The tests send the initialized notification right after initialize, and before any
        // document message.
        const json& reply = request(0, "initialize", {{"capabilities", capabilities}});
        notify("initialized");
        return reply;
    }
    // Always the same URI at version 1, so later changes and code actions address this document.
    void open(const std::string& text)
    {
        notify("textDocument/didOpen",
               {{"textDocument", {{"uri", uri}, {"languageId", "lvx"}, {"version", 1}, {"text", text}}}});
    }
    // The caller picks the version. Each entry of contentChanges is either a ranged replacement or
    // an object carrying only the whole new text.
    void change(int version, const json& contentChanges)
    {
        notify("textDocument/didChange",
               {{"textDocument", {{"uri", uri}, {"version", version}}}, {"contentChanges", contentChanges}});
    }
    // The diagnostics of the last publication.
    json lastDiagnostics() const
    {
        // Searched from the newest message back, so the publication made after the latest change
        // wins.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->value("method", "") == "textDocument/publishDiagnostics")
                return (*it)["params"];
        // With no publication this is null. Indexing it, as the tests do, yields null rather than
        // throwing.
        return json();
    }

    // Receives raw bodies and reports its exit through exited() and exitStatus().
    LanguageServer server;
    // Each message the server sent, already parsed, oldest first.
    std::vector<json> sent;
};

// Lines and characters are zero-based, counted in the position encoding agreed at initialize.
json range(int line, int from, int toLine, int to)
{
    return {{"start", {{"line", line}, {"character", from}}}, {"end", {{"line", toLine}, {"character", to}}}};
}

// One entry of an incremental didChange; the same shape serves as a code action's edit.
json replacing(const json& where, const std::string& text)
{
    return {{"range", where}, {"text", text}};
}

TEST(Server, InitializeAnnouncesTheSyncAndTheEncoding)
{
    // Each case pairs the client's offered encodings with the one the server must pick.
    const struct {
        const char* reason;
        json capabilities;
        std::string encoding;
    } cases[] = {
        {"no encodings offered: UTF-16, the protocol's default", json::object(), "utf-16"},
        {"UTF-8 offered among others: UTF-8", {{"general", {{"positionEncodings", {"utf-16", "utf-8"}}}}}, "utf-8"},
        {"only UTF-32 offered: UTF-16, which every client knows", {{"general", {{"positionEncodings", {"utf-32"}}}}},
         "utf-16"},
        {"encodings that are no list are passed over", {{"general", {{"positionEncodings", "utf-8"}}}}, "utf-16"},
    };
    for (const auto& c : cases) {
        // A fresh conversation per case, so one case's choice of encoding cannot leak into the
        // next.
        Conversation conversation;
        const json reply = conversation.initialize(c.capabilities);
        EXPECT_EQ(reply["id"], 0) << c.reason;
        const json& capabilities = reply["result"]["capabilities"];
        EXPECT_EQ(capabilities["positionEncoding"], c.encoding) << c.reason;
        // Sync kind 2 is the protocol's incremental sync: changes arrive as ranges, not whole
        // texts.
        EXPECT_EQ(capabilities["textDocumentSync"]["change"], 2) << c.reason << ": incremental changes";
        EXPECT_EQ(capabilities["textDocumentSync"]["openClose"], true) << c.reason;
        EXPECT_EQ(capabilities["codeActionProvider"]["codeActionKinds"], json::array({"quickfix"})) << c.reason;
        EXPECT_EQ(reply["result"]["serverInfo"]["name"], "quorvel") << c.reason;
    }
}

// The error a message is answered with, after the messages before it.
struct ErrorCase {
    // Shown in the failure output, so a failing case can be told apart.
    const char* reason;
    // Whether initialize and initialized are sent first.
    bool initialized;
    // Raw bodies sent before the one under test, such as a shutdown.
    std::vector<std::string> before;
    std::string body;
    // Expected JSON-RPC error code.
    int code;
    // Expected id of the error reply; null where the body gave no usable id.
    json id;
};

TEST(Server, EveryMessageThatCannotBeServedGetsItsError)
{
    // Sent ahead of the request in the after-shutdown case.
    const std::string shutdown = R"({"jsonrpc":"2.0","id":5,"method":"shutdown"})";
    // The codes are the JSON-RPC and LSP ones. -32700 is a parse error, -32600 an invalid request,
    // -32601 an unknown method, -32602 invalid params, and -32002 a request before initialize. The
    // last case nests params 100 arrays deep and expects a parse error, not an answer built from
    // the value.
    const ErrorCase cases[] = {
        {"a request before initialize", false, {}, R"({"jsonrpc":"2.0","id":1,"method":"shutdown"})", -32002, 1},
        {"an unknown request", true, {}, R"({"jsonrpc":"2.0","id":7,"method":"textDocument/hover"})", -32601, 7},
        {"an unknown request with a string id", true, {}, R"({"jsonrpc":"2.0","id":"a1","method":"x/y"})", -32601,
         "a1"},
        {"a body that is no JSON", true, {}, R"({"jsonrpc":"2.0","id":1,)", -32700, nullptr},
        {"an empty body", true, {}, "", -32700, nullptr},
        {"JSON with a stray byte that is no UTF-8", true, {}, "{\"method\":\"\xFF\"}", -32700, nullptr},
        {"JSON that is no object", true, {}, "[1,2]", -32600, nullptr},
        {"a method that is no string", true, {}, R"({"jsonrpc":"2.0","id":3,"method":42})", -32600, 3},
        {"an id that is neither number nor string", true, {}, R"({"jsonrpc":"2.0","id":{"a":1},"method":"shutdown"})",
         -32600, nullptr},
        {"initialize a second time", true, {}, R"({"jsonrpc":"2.0","id":2,"method":"initialize","params":{}})", -32600,
         2},
        {"initialize with parameters that are no object", false, {},
         R"({"jsonrpc":"2.0","id":2,"method":"initialize","params":[1]})", -32602, 2},
        {"a request after shutdown", true, {shutdown}, R"({"jsonrpc":"2.0","id":6,"method":"textDocument/hover"})",
         -32600, 6},
        {"JSON nested deeper than any message, refused before it is built", true, {},
         R"({"jsonrpc":"2.0","id":8,"method":"x","params":)" + std::string(100, '[') + std::string(100, ']') + "}",
         -32700, nullptr},
    };
    for (const ErrorCase& c : cases) {
        Conversation conversation;
        if (c.initialized)
            conversation.initialize();
        for (const std::string& body : c.before)
            conversation.answer(body);
        const json reply = conversation.answer(c.body);
        // Falls back to 0 when the reply has no error, so a success reply fails every case.
        EXPECT_EQ(reply.value("/error/code"_json_pointer, 0), c.code) << c.reason;
        // The fallback "missing" tells an absent id apart from a null one; the unreadable cases
        // require an explicit null.
        EXPECT_EQ(reply.value("id", json("missing")), c.id) << c.reason;
        EXPECT_FALSE(reply.value("/error/message"_json_pointer, std::string()).empty()) << c.reason << ": a message";
    }
}

// A notification, or a reply from the client, must draw no message at all, not even diagnostics
// for a document opened too early.
TEST(Server, NotificationsAndAnswersAreNeverAnswered)
{
    const struct {
        const char* reason;
        bool initialized;
        std::string body;
    } cases[] = {
        {"an unknown notification", true, R"({"jsonrpc":"2.0","method":"workspace/didChangeConfiguration"})"},
        {"a cancellation", true, R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":1}})"},
        {"a document opened before initialize", false,
         R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///a.lvx","text":""}}})"},
        {"an answer from the client, which this server never asks", true, R"({"jsonrpc":"2.0","id":1,"result":null})"},
        {"an error from the client", true, R"({"jsonrpc":"2.0","id":1,"error":{"code":1,"message":"x"}})"},
        {"a change to a document never opened", true,
         R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///b.lvx","version":2},"contentChanges":[]}})"},
    };
    for (const auto& c : cases) {
        Conversation conversation;
        if (c.initialized)
            conversation.initialize();
        // answer returns the shared null when nothing was sent.
        EXPECT_TRUE(conversation.answer(c.body).is_null()) << c.reason;
    }
}

// The nesting refusal must count only structural brackets. Brackets inside a JSON string value,
// even after escaped quotes, must not count, or the document would never be opened.
TEST(Server, BracketsInStringsDoNotNest)
{
    const struct {
        const char* reason;
        std::string text;
    } cases[] = {
        {"brackets in a document's text", std::string(100, '[') + std::string(100, '{')},
        {"escaped quotes before them", "\"\\\"" + std::string(100, '[')},
    };
    for (const auto& c : cases) {
        Conversation conversation;
        conversation.initialize();
        conversation.open(c.text);
        // Any publication for the URI proves the didOpen was parsed and the document checked.
        EXPECT_EQ(conversation.lastDiagnostics()["uri"], uri) << c.reason << ": opened and checked";
    }
}

// A didChange whose range has a negative line, no character and no end cannot be applied. Being a
// notification, it is answered with no error, only a log message.
TEST(Server, ANotificationItCannotReadIsLogged)
{
    Conversation conversation;
    conversation.initialize();
    conversation.open(correct);
    const json logged = conversation.answer(
        R"({"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///tmp/tipps.lvx"},"contentChanges":[{"range":{"start":{"line":-1}},"text":"x"}]}})");
    EXPECT_EQ(logged["method"], "window/logMessage") << "a change with a broken range";
    // Type 2 is the protocol's warning level.
    EXPECT_EQ(logged["params"]["type"], 2);
    // The exact wording is compared.
    EXPECT_EQ(logged["params"]["message"],
              "Die Mitteilung textDocument/didChange wurde übergangen: ihre Parameter sind unvollständig.");
}

// A parse error, an invalid request and an unknown method come first, and the shutdown after them
// must still be answered.
TEST(Server, ItGoesOnAfterAnyError)
{
    Conversation conversation;
    conversation.initialize();
    conversation.answer("{broken");
    conversation.answer("[]");
    conversation.request(1, "unknown/method");
    const json reply = conversation.request(2, "shutdown");
    EXPECT_EQ(reply["id"], 2);
    // The result key must be present and null; an absent result would not be a success reply.
    EXPECT_TRUE(reply.contains("result") && reply["result"].is_null()) << "shutdown answered with null";
}

// Exit is a notification; the status reflects only whether a shutdown request came before it.
TEST(Server, ExitEndsWithTheStatusTheShutdownDecides)
{
    const struct {
        const char* reason;
        bool shutdownFirst;
        int status;
    } cases[] = {
        {"exit after shutdown: 0", true, 0},
        {"exit without shutdown: 1, as the protocol asks", false, 1},
    };
    for (const auto& c : cases) {
        Conversation conversation;
        conversation.initialize();
        if (c.shutdownFirst)
            conversation.request(9, "shutdown");
        // Shutdown alone does not end the server; only exit does.
        EXPECT_FALSE(conversation.server.exited()) << c.reason;
        conversation.notify("exit");
        EXPECT_TRUE(conversation.server.exited()) << c.reason;
        EXPECT_EQ(conversation.server.exitStatus(), c.status) << c.reason;
    }
}

// Unlike requests, exit is not refused before initialize, and it ends with status 1 since no
// shutdown came first.
TEST(Server, ExitIsHeardEvenBeforeInitialize)
{
    Conversation conversation;
    conversation.notify("exit");
    EXPECT_TRUE(conversation.server.exited());
    EXPECT_EQ(conversation.server.exitStatus(), 1);
}

// This capability decides how a diagnostic's full text is delivered, as the test of messages below
// shows.
const json withRelatedInformation = {{"textDocument", {{"publishDiagnostics", {{"relatedInformation", true}}}}}};

// Each step sends a change, and each must be followed by a fresh publication carrying the new
// version.
TEST(Server, EachDocumentIsPublishedAfterEveryChange)
{
    Conversation conversation;
    conversation.initialize(withRelatedInformation);

    conversation.open(faulty);
    json published = conversation.lastDiagnostics();
    EXPECT_EQ(published["uri"], uri);
    EXPECT_EQ(published["version"], 1);
    ASSERT_EQ(published["diagnostics"].size(), 1u) << "opened with one error";
    const json& diagnostic = published["diagnostics"][0];
    EXPECT_EQ(diagnostic["range"], range(4, 34, 4, 36));
    EXPECT_EQ(diagnostic["severity"], 1);
    EXPECT_EQ(diagnostic["code"], "number-too-large");
    EXPECT_EQ(diagnostic["source"], "quorvel");
    EXPECT_EQ(diagnostic["message"], "Die Zahl 46 ist zu groß: Lotto-Zahlen gehen von 01 bis 45.");

    // Replaces exactly 46, so the text becomes the correct document.
    conversation.change(2, json::array({replacing(range(4, 34, 4, 36), "06")}));
    published = conversation.lastDiagnostics();
    EXPECT_EQ(published["version"], 2);
    EXPECT_TRUE(published["diagnostics"].empty()) << "corrected by an incremental change";

    // The zero-width range at character 19 inserts before the first number. The tip becomes
    // "7,01,02,03,04,05,06", 19 characters, spanning 19 to 38, and it is the whole list that is
    // marked.
    conversation.change(3, json::array({replacing(range(4, 19, 4, 19), "7,")}));
    published = conversation.lastDiagnostics();
    ASSERT_EQ(published["diagnostics"].size(), 1u) << "an insertion makes it faulty again";
    EXPECT_EQ(published["diagnostics"][0]["code"], "one-digit-number");
    EXPECT_EQ(published["diagnostics"][0]["range"], range(4, 19, 4, 38)) << "the whole list of 19 characters";

    // An entry without a range replaces the whole text.
    conversation.change(4, json::array({{{"text", correct}}}));
    EXPECT_TRUE(conversation.lastDiagnostics()["diagnostics"].empty()) << "the whole text replaced";

    // A didSave that carries text replaces the document's content, and the content is checked
    // again.
    conversation.notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}, {"text", faulty}});
    EXPECT_EQ(conversation.lastDiagnostics()["diagnostics"].size(), 1u) << "a saved text sent along replaces it";

    // Closing publishes an empty list for the URI, clearing whatever the editor showed.
    conversation.notify("textDocument/didClose", {{"textDocument", {{"uri", uri}}}});
    published = conversation.lastDiagnostics();
    EXPECT_EQ(published["uri"], uri);
    EXPECT_TRUE(published["diagnostics"].empty()) << "a closed document keeps no diagnostics";
}

TEST(Server, ChangesAndRangesInTheAgreedEncoding)
{
    // 😀 in a comment before the ticket, on its line: two UTF-16 units, four UTF-8 bytes.
    const std::string withEmoji = head + "<!--" + emoji + "--><schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n</qarn>\n";
    const struct {
        const char* reason;
        json capabilities;
        int emojiWidth;
    } cases[] = {
        {"UTF-16", json::object(), 2},
        {"UTF-8", {{"general", {{"positionEncodings", {"utf-8"}}}}}, 4},
    };
    for (const auto& c : cases) {
        Conversation conversation;
        conversation.initialize(c.capabilities);
        conversation.open(withEmoji);
        // In UTF-16, 4 + 2 + 3 + 34 = 43; in UTF-8, 4 + 4 + 3 + 34 = 45.
        const int at46 = 4 + c.emojiWidth + 3 + 34;
        ASSERT_EQ(conversation.lastDiagnostics()["diagnostics"].size(), 1u) << c.reason;
        EXPECT_EQ(conversation.lastDiagnostics()["diagnostics"][0]["range"], range(4, at46, 4, at46 + 2)) << c.reason;
        // "45" is in range, so an empty publication proves the change was read in the same
        // encoding as the diagnostic's range.
        conversation.change(2, json::array({replacing(range(4, at46, 4, at46 + 2), "45")}));
        EXPECT_TRUE(conversation.lastDiagnostics()["diagnostics"].empty()) << c.reason << ": the change hit the 46";
    }
}

TEST(Server, TheWholeMessageGoesWhereTheClientShowsIt)
{
    const std::string whole = "Die Datei enthält in der Zeile 5, Spalte 35 Inhalte, die nicht der aktuellen "
                              "XML-Schnittstellenbeschreibung entsprechen.";
    const std::string hint = "Die Zahl 46 ist zu groß: Lotto-Zahlen gehen von 01 bis 45.";
    {
        Conversation conversation;
        conversation.initialize(withRelatedInformation);
        conversation.open(faulty);
        const json diagnostic = conversation.lastDiagnostics()["diagnostics"][0];
        // With related information offered, the diagnostic's message is the short hint, and the
        // full text goes into relatedInformation at the same range.
        EXPECT_EQ(diagnostic["message"], hint) << "related information offered: the hint alone";
        const json related = diagnostic["relatedInformation"][0];
        EXPECT_EQ(related["message"], whole);
        EXPECT_EQ(related["location"]["uri"], uri);
        EXPECT_EQ(related["location"]["range"], diagnostic["range"]) << "at the same range";
    }
    {
        Conversation conversation;
        conversation.initialize();
        conversation.open(faulty);
        const json diagnostic = conversation.lastDiagnostics()["diagnostics"][0];
        // Without it, the full text follows the hint after a newline, in the message itself.
        EXPECT_EQ(diagnostic["message"], hint + "\n" + whole) << "not offered: after the hint";
        EXPECT_FALSE(diagnostic.contains("relatedInformation"));
    }
}

std::string frame(const std::string& body)
{
    // The length counts the bytes of the body. Only this one header is written, ended by an empty
    // line.
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The bodies of the frames written.
std::vector<json> answersIn(const std::string& output)
{
    std::vector<json> answers;
    std::size_t at = 0;
    while (at < output.size()) {
        const std::size_t headerEnd = output.find("\r\n\r\n", at);
        const std::size_t length = std::stoul(output.substr(at + 16, headerEnd - at - 16));
        // The body is taken by its stated length, and the next frame begins right after it.
        answers.push_back(json::parse(output.substr(headerEnd + 4, length)));
        at = headerEnd + 4 + length;
    }
    return answers;
}

// Three repairable tips in two tickets and one beyond repair. Line 4: a
// number of one digit in a list then out of order, and blanks; line 5: 46;
// line 6, after 😀: a list the wrong way round.
const std::string repairable =
    head + "<schein><lottoTipp>02,1,03,04,05,06</lottoTipp><lottoTipp>01, 02,03,04,05,06</lottoTipp></schein>\n" +
    "<schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n" + "<!-- " + emoji +
    " --><schein><lottoTipp>06,05,04,03,02,01</lottoTipp></schein>\n</qarn>\n";
const std::string repaired =
    head + "<schein><lottoTipp>01,02,03,04,05,06</lottoTipp><lottoTipp>01,02,03,04,05,06</lottoTipp></schein>\n" +
    "<schein><lottoTipp>01,02,03,04,05,46</lottoTipp></schein>\n" + "<!-- " + emoji +
    " --><schein><lottoTipp>01,02,03,04,05,06</lottoTipp></schein>\n</qarn>\n";

// The context defaults to an empty object, offering no diagnostics and no kinds.
json codeActionParams(const json& where, const json& context = json::object())
{
    return {{"textDocument", {{"uri", uri}}}, {"range", where}, {"context", context}};
}

TEST(CodeActions, EachRepairIsAQuickFixForItsDiagnosticAndOneAppliesAll)
{
    Conversation conversation;
    conversation.initialize();
    conversation.open(repairable);
    json diagnostics = conversation.lastDiagnostics()["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 3u) << "one error in each faulty ticket";
    // A copy of the first diagnostic under another source. The actions must not claim it.
    json foreign = diagnostics[0];
    foreign["source"] = "another-linter";
    diagnostics.push_back(foreign);

    const json& answer = conversation.request(
        9, "textDocument/codeAction", codeActionParams(range(4, 22, 4, 22), {{"diagnostics", diagnostics}}));
    const json& actions = answer["result"];
    // The second tip's repair is not offered on its own here, because the requested range lies
    // outside it.
    ASSERT_EQ(actions.size(), 2u) << "the first tip's repair and the one for all: " << answer;

    const json& one = actions[0];
    EXPECT_EQ(one["title"], "Tipp sicher korrigieren: führende Null ergänzen, Zahlen sortieren");
    EXPECT_EQ(one["kind"], "quickfix");
    EXPECT_EQ(one["isPreferred"], true);
    // Only diagnostics from this server that the repair cures.
    EXPECT_EQ(one["diagnostics"], json::array({diagnostics[0]})) << "its own, not the other linter's or line 5's";
    // The first tip, "02,1,03,04,05,06", is 16 characters, so its edit covers 19 to 35.
    EXPECT_EQ(one["edit"]["changes"][uri],
              json::array({{{"range", range(4, 19, 4, 35)}, {"newText", "01,02,03,04,05,06"}}}))
        << "the tip's whole content";

    const json& all = actions[1];
    // Four places are counted in three edits: the first tip's edit both adds a zero and sorts.
    EXPECT_EQ(all["title"], "Alle sicheren Korrekturen anwenden (4 Stellen korrigiert: 1 × führende Null ergänzt, "
                            "2 × Zahlen sortiert, 1 × Leerraum entfernt)");
    EXPECT_EQ(all["kind"], "quickfix");
    // Only the single repair is preferred, so an editor that auto-applies preferred fixes touches
    // just that tip.
    EXPECT_FALSE(all.contains("isPreferred")) << "an editor applies a preferred fix alone";
    const json& edits = all["edit"]["changes"][uri];
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[2]["range"], range(6, 30, 6, 47)) << "after 😀, two UTF-16 units";
    std::string text = repairable;
    // Applied from the last edit back, so an edit never shifts the positions of the ones still to
    // come.
    for (std::size_t i = edits.size(); i-- > 0;) {
        const json& where = edits[i]["range"];
        const Range at{{where["start"]["line"], where["start"]["character"]},
                       {where["end"]["line"], where["end"]["character"]}};
        // UTF-16, the encoding agreed when initialize offered no encodings.
        applyChange(text, TextChange{at, edits[i]["newText"]}, PositionEncoding::utf16);
    }
    EXPECT_EQ(text, repaired) << "every repair, and the number out of range left as it is";
}

TEST(CodeActions, ADiagnosticIsClaimedOnlyWhereTheRepairCuresIt)
{
    const struct {
        const char* reason;
        std::string tip;
        // How many of the offered diagnostics each action claims; 0 where the repair leaves the
        // error standing.
        std::size_t cured;
    } cases[] = {
        {"the number of one digit is the error, and gets its zero", "1,02,03,04,05,46", 1},
        {"the order is the error, and the list is sorted", "02,01,03,04,05, 06", 1},
        {"46 is the error; the zero of the 1 leaves it", "46,1,02,03,04,05", 0},
        {"a blank between two digits is the error; the blank removed is another", "01,02,03,04,0 5, 06", 0},
    };
    for (const auto& c : cases) {
        Conversation conversation;
        conversation.initialize();
        conversation.open(documentWith(c.tip));
        const json diagnostics = conversation.lastDiagnostics()["diagnostics"];
        ASSERT_EQ(diagnostics.size(), 1u) << c.reason;
        const json& answer = conversation.request(
            5, "textDocument/codeAction", codeActionParams(range(4, 20, 4, 20), {{"diagnostics", diagnostics}}));
        // The tip's repair and the one for all are offered even where neither cures the
        // diagnostic.
        ASSERT_EQ(answer["result"].size(), 2u) << c.reason << ": the tip's repair and the one for all";
        EXPECT_EQ(answer["result"][0]["diagnostics"].size(), c.cured) << c.reason;
        EXPECT_EQ(answer["result"][1]["diagnostics"].size(), c.cured) << c.reason << ", for all alike";
    }
}

TEST(CodeActions, WhereNothingIsOffered)
{
    const struct {
        const char* reason;
        std::string document;
        json params;
        std::size_t actions;
    } cases[] = {
        {"a document that is not open", repairable,
         {{"textDocument", {{"uri", "file:///tmp/zu.lvx"}}}, {"range", range(4, 22, 4, 22)}, {"context", json::object()}},
         0},
        {"only other kinds asked for", repairable, codeActionParams(range(4, 22, 4, 22), {{"only", {"source"}}}), 0},
        {"quick fixes asked for", repairable, codeActionParams(range(4, 22, 4, 22), {{"only", {"quickfix"}}}), 2},
        {"a correct document", correct, codeActionParams(range(4, 22, 4, 22)), 0},
        {"a faulty document beyond repair", faulty, codeActionParams(range(4, 34, 4, 36)), 0},
        {"at the number out of range: the action for all alone", repairable, codeActionParams(range(5, 34, 5, 36)),
         1},
        {"a range over two tips: both, and the one for all", repairable, codeActionParams(range(4, 0, 4, 999)), 3},
    };
    for (const auto& c : cases) {
        Conversation conversation;
        conversation.initialize();
        conversation.open(c.document);
        const json& answer = conversation.request(3, "textDocument/codeAction", c.params);
        EXPECT_EQ(answer["result"].size(), c.actions) << c.reason << ": " << answer;
    }
    Conversation conversation;
    conversation.initialize();
    conversation.open(repairable);
    // Without a range the parameters are invalid, which, unlike in a notification, is answered
    // with an error.
    EXPECT_EQ(conversation.request(4, "textDocument/codeAction", {{"textDocument", {{"uri", uri}}}})["error"]["code"],
              -32602)
        << "a request without a range";
}

TEST(Serve, FramesInAnswersOutUntilExit)
{
    // "Content-Length: nichts" has no number as length, and the shutdown after exit must never be
    // read.
    const std::string input = frame(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})") +
                              "Content-Length: nichts\r\n\r\n{}" + frame(R"({"jsonrpc":"2.0","id":2,"method":"shutdown"})") +
                              frame(R"({"jsonrpc":"2.0","method":"exit"})") +
                              frame(R"({"jsonrpc":"2.0","id":3,"method":"shutdown"})");
    std::stringbuf in(input);
    std::stringbuf out;
    // Status 0, because exit followed a shutdown.
    EXPECT_EQ(serveLanguageClient(in, out), 0) << "exit after shutdown";
    const std::vector<json> answers = answersIn(out.str());
    // Three replies: initialize, the error for the broken header, and the shutdown after it, which
    // shows reading goes on past that header.
    ASSERT_EQ(answers.size(), 3u) << "nothing is read after exit";
    EXPECT_EQ(answers[0]["id"], 1);
    EXPECT_EQ(answers[1]["error"]["code"], -32700) << "the broken frame";
    EXPECT_EQ(answers[2]["id"], 2) << "the frame after it";
}

TEST(Serve, TheEndOfTheInputEndsIt)
{
    const struct {
        const char* reason;
        std::string input;
        int status;
    } cases[] = {
        {"nothing at all: the editor went away", "", 1},
        {"the input ends after shutdown, without exit: as good as exit", frame(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})") +
                                                                    frame(R"({"jsonrpc":"2.0","id":2,"method":"shutdown"})"),
         0},
        {"the input ends within a frame", "Content-Length: 100\r\n\r\n{", 1},
    };
    for (const auto& c : cases) {
        std::stringbuf in(c.input);
        std::stringbuf out;
        EXPECT_EQ(serveLanguageClient(in, out), c.status) << c.reason;
    }
}

// Output that takes nothing: an editor that closed its end.
class ClosedOutput : public std::streambuf {
protected:
    // With no buffer, every character written reaches overflow, and reporting eof makes every
    // write fail.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Serve, OutputThatFailsEndsItWithOne)
{
    // Both replies fail to be written. The status is 1, even though a shutdown was sent.
    std::stringbuf in(frame(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})") +
                      frame(R"({"jsonrpc":"2.0","id":2,"method":"shutdown"})"));
    ClosedOutput out;
    EXPECT_EQ(serveLanguageClient(in, out), 1);
}

}  // namespace
