#include "standin/core/Registry.h"
#include "standin/features/AccountMerge.h"
#include "standin/protocol/Credentials.h"
#include "standin/protocol/Gateway.h"

namespace standin {

namespace {

constexpr int deviceNetwork = 24;
constexpr const char* ownNetwork = "18";

/// An account's "network", its "player_id" and its "links" (qid to network).
DataNode& identityOf(Player& player)
{
    return player.state("identity");
}

int networkOf(Player& player)
{
    return identityOf(player).get("network").asInt(deviceNetwork);
}

/// Player id to the qids that have it, with their networks.
DataNode& playerIds(World& world)
{
    return world.store.open("player_ids");
}

DataNode associate(World& world, const Request& request, const DataNode& body)
{
    Player caller = Gateway::caller(world, request);
    const DataNode& session = body["token"]["session"];
    const std::string token = (session.isObject() ? session["access_token"] : session).asString();
    std::optional<Player> other = Player::find(world, body["token"]["userId"].asString());
    if (!other)
        throw Refusal("Token is not valid", Refusal::unauthorized, "invalid.token");
    if (!Credentials::holdsToken(*other, token))
        throw Refusal("Token was not issued for the user", Refusal::unauthorized, "invalid.token");

    identityOf(caller)["links"][other->id()] = networkOf(*other);
    identityOf(*other)["links"][caller.id()] = networkOf(caller);
    return DataNode::object();
}

DataNode disassociate(World& world, const Request& request, const DataNode& body)
{
    Player caller = Gateway::caller(world, request);
    std::optional<Player> other = Player::find(world, body["qid"].asString());
    if (other && identityOf(caller)["links"].remove(other->id()))
        identityOf(*other)["links"].remove(caller.id());
    return DataNode::object();
}

DataNode listLinks(World& world, const Request& request, const DataNode& body)
{
    Player caller = Gateway::caller(world, request);
    const DataNode& links = identityOf(caller).get("links");
    DataNode reply;
    reply["mappings"][caller.id()] = links.isObject() ? links : DataNode::object();
    return reply;
}

DataNode findPlayerIds(World& world, const Request& request, const DataNode& body)
{
    Gateway::caller(world, request);
    DataNode found = DataNode::object();
    for (const DataNode& qid : body["networkIds"].items()) {
        std::optional<Player> player = Player::find(world, qid.asString());
        if (player && identityOf(*player).has("player_id"))
            found[player->id()] =
                DataNode::object({{"snId", networkOf(*player)}, {"playerId", identityOf(*player).get("player_id")}});
    }
    DataNode element;
    for (const DataNode& appId : body["appIds"].items())
        element["playerIds"][appId.asString()] = found;
    return DataNode::object({{"list", DataNode::array({element})}});
}

DataNode findLogins(World& world, const Request& request, const DataNode& body)
{
    Gateway::caller(world, request);
    DataNode list = DataNode::array();
    for (const DataNode& playerId : body["playerId"].items()) {
        DataNode logins = DataNode::array();
        for (const auto& [qid, network] : playerIds(world).get(playerId.asString()).members())
            logins.push(DataNode::object({{"snId", network}, {"qid", qid}}));
        list.push(DataNode::object({{"playerId", playerId}, {"networkIds", logins}}));
    }
    return DataNode::object({{"list", list}});
}

/// A login may take its own qid as its player id, or the qid or player id of a login that is linked to it.
bool isRelated(Player& caller, const std::string& playerId)
{
    for (const auto& [qid, network] : identityOf(caller).get("links").members()) {
        if (qid == playerId || playerIds(caller.world).get(playerId).has(qid))
            return true;
    }
    return playerId == caller.id() || playerIds(caller.world).get(playerId).has(caller.id());
}

void dropPlayerId(Player& player)
{
    if (identityOf(player).has("player_id"))
        playerIds(player.world)[identityOf(player).get("player_id").asString()].remove(player.id());
    identityOf(player).remove("player_id");
}

DataNode assignPlayerId(World& world, const Request& request, const DataNode& body)
{
    Player caller = Gateway::caller(world, request);
    const std::string playerId = body["playerId"].asString();
    if (!isRelated(caller, playerId))
        throw Refusal("player-id is not related to the network-id.", Refusal::badRequest, "assign.unrelated");

    dropPlayerId(caller);
    identityOf(caller)["player_id"] = playerId;
    playerIds(world)[playerId][caller.id()] = networkOf(caller);

    DataNode reply;
    reply["list"]["playerId"] = playerId;
    reply["list"]["networkId"]["qid"] = caller.id();
    return reply;
}

DataNode removePlayerId(World& world, const Request& request, const DataNode& body)
{
    Player caller = Gateway::caller(world, request);
    if (body["networkId"].asString() != caller.id())
        throw Refusal(
            "The current user is not authorized to remove this player-id", Refusal::unauthorized, "unauthorized.user");
    dropPlayerId(caller);
    return DataNode::object();
}

DataNode mapUserIds(World& world, const Request& request, const DataNode& body)
{
    std::optional<Player> caller = Gateway::callerIfAny(world, request);
    if (!body["uids"].isArray())
        throw Refusal("Invalid input for mapping", Refusal::badRequest, "plugin.argumentException");

    // Network number to user id to qid.
    const DataNode& users = world.store.open("network_users").get(std::to_string(body["fromNetwork"].asInt()));
    DataNode reply = DataNode::object();
    for (const DataNode& userId : body["uids"].items()) {
        if (!users.has(userId.asString()))
            continue;
        reply[userId.asString()][ownNetwork] = users[userId.asString()];
        if (caller && body["uids"].size() == 1)
            AccountMerge::allow(*caller, users[userId.asString()].asString());
    }
    return reply;
}

} // namespace

STANDIN_FEATURE(Identities)
{
    registry.service("identities/associate", associate);
    registry.service("identities/disassociate", disassociate);
    registry.service("identities/get", listLinks);
    registry.service("playerId/get", findPlayerIds);
    registry.service("playerId/getNetworkIds", findLogins);
    registry.service("playerId/assign", assignPlayerId);
    registry.service("playerId/remove", removePlayerId);
    registry.service("qids/map", mapUserIds);
}

} // namespace standin
