/*
 * Speaks the game's protocol over HTTP for the tests: signed forms, deflated batches and gateway
 * calls. logIn comes first, since it obtains the ids, the access key and the sort order that
 * batches carry. An action then goes through batchForm, postForm and post, and its answer is
 * unpacked by Reply::json. The fixture's helpers at the end read the server's player record
 * directly, not over the wire.
 */
#include "tests/standin/WireClient.h"

#include "platform/base/Compression.h"
#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "standin/core/Player.h"
#include "standin/protocol/GameWire.h"

#include <httplib.h>

#include <algorithm>
#include <filesystem>

namespace standin {

namespace {

constexpr const char* salt = "lucky-reels-7";
/// How long a reply may take. A machine's first request builds and prices it, which on a loaded machine under a
/// sanitizer can take longer than the library's five seconds; a test that gave up then read an empty reply.
constexpr int replySeconds = 120;

// Called anew for each request, so no connection or timeout setting carries over from one call to
// the next.
httplib::Client clientOf(int port)
{
    httplib::Client http("127.0.0.1", port);
    http.set_read_timeout(replySeconds);
    http.set_write_timeout(replySeconds);
    http.set_tcp_nodelay(true);
    return http;
}

// No result means that no HTTP response came at all, which gives status 0 and an empty body. An
// error answer such as 404 keeps its own status and body.
WireClient::Reply toReply(const httplib::Result& result)
{
    if (!result)
        return {};
    WireClient::Reply reply{result->status, result->body};
    // A header sent more than once keeps only the last value read.
    for (const auto& [name, value] : result->headers)
        reply.headers[name] = value;
    return reply;
}

} // namespace

DataNode WireClient::Reply::json() const
{
    std::string text = body;
    // No JSON text begins with "c", so that letter can mark a body that is base64 over deflate. If
    // either step fails, the text becomes empty.
    if (text.starts_with('c'))
        text = decompressBytes(fromBase64(text.substr(1)).value_or(""), Compression::Deflate).value_or("");
    try {
        return DataNode::parse(text);
    } catch (const Fault&) {
        return {};
    }
}

WireClient::Reply WireClient::get(const std::string& path) const
{
    return toReply(clientOf(port).Get(path));
}

WireClient::Reply WireClient::post(
    const std::string& path, const std::string& body, const std::string& authorization) const
{
    httplib::Headers headers;
    if (!authorization.empty())
        headers.emplace("Authorization", authorization);
    return toReply(clientOf(port).Post(path, headers, body, "application/x-www-form-urlencoded"));
}

WireClient::Reply WireClient::postForm(const std::string& path, DataNode form) const
{
    // Added before signing, so that the signature covers it too. The form is signed with its raw
    // values; escaping comes only when the fields are joined. A test that puts in its own "h" has
    // it sent unchanged.
    form["sku_id"] = "jxt";
    if (!form.has("h"))
        form["h"] = GameWire::signature(form, salt);
    List<std::string> fields;
    for (const auto& [name, value] : form.members())
        fields.push_back(name + "=" + escapeFormField(value.asString()));
    return post(path, join(fields, "&"));
}

DataNode WireClient::callService(const std::string& path, const DataNode& body) const
{
    // While the token is empty, as when logIn first registers the device, the call goes without an
    // authorization header.
    return post("/gateway/" + path + "?$http-200=true", body.toText(), token.empty() ? "" : "token " + token).json();
}

DataNode WireClient::loginForm() const
{
    return DataNode::object({{"qid", qid}, {"auth_user_id", userId}, {"auth_user_hash", md5Hex(password)}});
}

// A qid that is already set skips registration, so a second login is for the same player. The sort
// order never falls: a client at 5 that is told 3 stays at 5, and a login that names none counts
// as 1.
DataNode WireClient::logIn()
{
    if (qid.empty()) {
        DataNode device = callService("auth/registerDevice", DataNode::object({{"password", password}}))["data"];
        qid = device["qid"].asString();
        userId = device["userId"].asString();
        device["password"] = password;
        token = callService("auth/issueToken", device)["data"]["token"].asString();
    }
    const DataNode login = postForm("/login", loginForm()).json();
    accessKey = login["session"]["access_key"].asString();
    // As the game goes on from the first sort order that the account takes.
    nextSortOrder = std::max(nextSortOrder, login["session"]["next_sort_order"].asLong(1));
    return login;
}

// Numbers run on across batches: if the next is 4, two actions get 4 and 5, and the next batch
// starts at 6. They are used up even if the request then fails.
DataNode WireClient::batchForm(DataNode actions)
{
    for (DataNode& action : actions.items())
        action["sort_order"] = nextSortOrder++;
    const std::string batch = DataNode::object({{"actions", actions}}).toText();
    return DataNode::object({
        {"batch", toBase64(compressBytes(batch, Compression::Deflate))},
        {"c", "1"},
        {"qid", qid},
        {"access_key", accessKey},
    });
}

DataNode WireClient::act(const std::string& type, DataNode properties)
{
    properties["type"] = type;
    return postForm("/game.php", batchForm(DataNode::array({properties}))).json();
}

DataNode eventOf(const DataNode& reply, std::string_view type)
{
    for (const DataNode& event : reply["events"].items()) {
        if (event["type"].asString() == type)
            return event;
    }
    return {};
}

std::string StandInTest::programFolder()
{
    // The folder of the running test program, whatever the working directory is. It relies on
    // Linux's /proc.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

int StandInTest::eventsWaitingOf(const std::string& type, const std::string& qid) const
{
    // The callback adds to this local by reference, so the count is right only because withPlayer
    // runs it before returning.
    int count = 0;
    server.withPlayer(
        [&](Player& player) {
            for (const DataNode& event : player.record.get("events").items())
                count += event["type"].asString() == type;
        },
        qid);
    return count;
}

Options StandInTest::options()
{
    return {.contentFolder = programFolder() + "/content",
        .seed = 1,
        .clock = [] { return startTime; },
        .journalLength = 500,
        .testers = {.everyone = true}};
}

} // namespace standin
