/*
 * Reads JSON calls, finds the player behind their token, and shapes the answers. Both reply and
 * refuse end in respond, which picks between a plain HTTP answer and an envelope. Problems with a
 * body or a token are thrown as a Refusal, which refuse can turn into a response.
 */
#include "standin/protocol/Gateway.h"

#include "standin/core/Player.h"
#include "standin/core/Refusal.h"
#include "standin/protocol/Credentials.h"

namespace standin::Gateway {

namespace {

constexpr std::string_view tokenScheme = "token ";

// Being noreturn, it lets callers use the player right after their check.
[[noreturn]] void refuseToken()
{
    throw Refusal("Invalid token.", Refusal::unauthorized, "auth.invalidToken");
}

/// Callers that cannot read the body of a failed request ask for status 200 and the truth in an envelope.
Response respond(const Request& request, int status, const DataNode& headers, const DataNode& data)
{
    Response response{.contentType = "application/json"};
    // In this form the HTTP status keeps its default of 200, and the real status and headers
    // travel inside the body.
    if (request.query.has("$http-200")) {
        response.body = DataNode::object({{"statusCode", status}, {"headers", headers}, {"data", data}}).toText();
    } else {
        response.status = status;
        response.headers = headers;
        response.body = data.isString() ? data.asString() : data.toText();
    }
    return response;
}

} // namespace

DataNode readBody(const Request& request)
{
    try {
        // A parse Fault is turned into a Refusal, so malformed input takes the same path as any
        // other refused call.
        return request.body.empty() ? DataNode::object() : DataNode::parse(request.body);
    } catch (const Fault& fault) {
        throw Refusal(std::string("Malformed body: ") + fault.what());
    }
}

Player caller(World& world, const Request& request)
{
    const std::optional<Player> player = callerIfAny(world, request);
    // A bad token has already been refused inside callerIfAny, so only a missing or empty header
    // gets here.
    if (!player)
        refuseToken();
    return *player;
}

std::optional<Player> callerIfAny(World& world, const Request& request)
{
    const std::string authorization = request.header("authorization");
    if (authorization.empty())
        return std::nullopt;
    // The match is case-sensitive and includes the space, so "Token abc" is refused.
    if (!authorization.starts_with(tokenScheme))
        refuseToken();
    std::optional<Player> player = Credentials::tokenHolder(world, authorization.substr(tokenScheme.size()));
    if (!player)
        refuseToken();
    return player;
}

Response reply(const Request& request, const DataNode& data)
{
    // A default Response supplies the success status, 200, so that it is defined in one place.
    return respond(request, Response().status, DataNode::object(), data);
}

Response refuse(const Request& request, const Refusal& refusal)
{
    // The category and message appear in both headers and body. In an envelope, these headers
    // become part of the JSON.
    const DataNode headers =
        DataNode::object({{"ERROR-CATEGORY", refusal.category}, {"ERROR-MESSAGE", refusal.what()}});
    const DataNode error =
        DataNode::object({{"category", refusal.category}, {"code", refusal.status}, {"message", refusal.what()}});
    return respond(request, refusal.status, headers, DataNode::object({{"error_data", error}}));
}

} // namespace standin::Gateway
