// The outside networks that the device's local services talk to. Everybody has the same made-up friends.

#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "standin/backend/NetworkUsers.h"
#include "standin/core/Registry.h"
#include "standin/features/Invites.h"
#include "standin/protocol/Credentials.h"
#include "standin/protocol/GameWire.h"
#include "standin/protocol/Gateway.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace standin {

namespace {

using NetworkUsers::socialNetwork;

constexpr int64_t firstUserId = 200'000'000;
constexpr int64_t firstFriendId = 100'000'001;
constexpr size_t shortestSecret = 16;
constexpr int requestsKept = 50;

const DataNode& settingsOf(World& world)
{
    return world.content.setting("social");
}

std::string firstNameOf(const std::string& name)
{
    return name.substr(0, name.find(' '));
}

std::string lastNameOf(const std::string& name)
{
    const size_t space = name.find(' ');
    return space == std::string::npos ? std::string() : name.substr(space + 1);
}

} // namespace

/// Those who play the game, or those who do not.
List<DataNode> NetworkUsers::friendsWho(World& world, bool play)
{
    List<DataNode> chosen;
    int64_t nextId = firstFriendId;
    for (DataNode person : settingsOf(world)["friends"].items()) {
        person["id"] = std::to_string(nextId++);
        person["first_name"] = firstNameOf(person["name"].asString());
        if (person["installed"].asBool() == play)
            chosen.push_back(person);
    }
    return chosen;
}

namespace {

using NetworkUsers::friendsWho;

std::string userIdFor(World& world, const std::string& secret)
{
    DataNode& ids = world.store.open("network_secrets");
    const std::string digest = sha256Hex(secret);
    if (!ids.has(digest)) {
        const std::string id = std::to_string(firstUserId + ids.size());
        ids[digest] = id;
    }
    return ids[digest].asString();
}

DataNode logIn(World& world, const Request& request, const DataNode& body)
{
    const int network = body["network"].asInt();
    const std::string secret = body["secret"].asString();
    if ((network != socialNetwork && network != NetworkUsers::gameServices) || secret.size() < shortestSecret)
        throw Refusal("Unknown network or user.", Refusal::unauthorized);

    const std::string userId = userIdFor(world, secret);
    Player player = NetworkUsers::findOrCreate(world, network, userId, settingsOf(world)["own_name"].asString());
    for (const DataNode& person : friendsWho(world, true))
        NetworkUsers::findOrCreate(world, socialNetwork, person["id"].asString(), person["name"].asString());

    const Credentials::Token token = Credentials::issueToken(player);
    // The network shows its user as every one of its members: by name, with the picture of the graph.
    return DataNode::object({{"user_id", userId}, {"access_token", token.text}, {"expires", token.expires},
        {"name", NetworkUsers::nameOf(player)}, {"picture", request.origin + "/graph/" + userId + "/picture"}});
}

Player userOf(World& world, const Request& request)
{
    Player caller = Gateway::caller(world, request);
    if (!NetworkUsers::isOn(caller, socialNetwork))
        throw Refusal("The token is not one of this network.", Refusal::unauthorized);
    return caller;
}

DataNode profileOf(Player& user)
{
    const std::string id = NetworkUsers::userIdOf(user);
    const std::string name = NetworkUsers::nameOf(user);
    return DataNode::object(
        {{"id", id}, {"name", name}, {"first_name", firstNameOf(name)}, {"email", id + "@players.example"}});
}

DataNode pageOf(World& world, const List<DataNode>& people, const std::string& path, const DataNode& query)
{
    const int first = std::clamp(tryParseInt(query["offset"].asString()).value_or(0), 0, people.count());
    const int end = std::min(first + settingsOf(world)["friends_per_page"].asInt(), people.count());
    DataNode page = DataNode::object({{"data", DataNode::array()}});
    for (int i = first; i < end; ++i)
        page["data"].push(people[i]);
    if (end < people.count())
        page["paging"]["next"] = formatText("{0}?offset={1}", path, end);
    return page;
}

DataNode deleteRequest(Player& user, const std::string& id)
{
    const auto isMeant = [&](const DataNode& received) { return received["id"].asString() == id; };
    return DataNode::object({{"success", std::erase_if(user.state("network_requests").items(), isMeant) > 0}});
}

std::string nextObjectId(World& world);

/// A story is an action of an app's namespace, "me/<namespace>:<action>", with its object and properties as the form.
bool isStory(const DataNode& body, const std::string& path)
{
    return body["method"].asString() == "POST" && path.starts_with("me/") && path.find(':') != std::string::npos;
}

DataNode postStory(World& world, const std::string& path, const DataNode& form)
{
    world.note("network_story", DataNode::object({{"path", "/" + path}, {"properties", form}}));
    return DataNode::object({{"id", nextObjectId(world)}});
}

DataNode answerQuery(World& world, const Request& request, const DataNode& body)
{
    Player user = userOf(world, request);
    const List<std::string> address = split(body["path"].asString(), '?');
    const std::string path = trimStart(address[0], "/");
    const DataNode query = address.count() == 2 ? GameWire::readForm(address[1]) : body["form"];

    if (body["method"].asString() == "DELETE")
        return deleteRequest(user, path);
    if (isStory(body, path))
        return postStory(world, path, query);
    if (path == "me")
        return profileOf(user);
    if (path == "me/friends" || path == "me/invitable_friends")
        return pageOf(world, friendsWho(world, path == "me/friends"), path, query);
    if (path == "me/apprequests")
        return DataNode::object({{"data", user.state("network_requests").items()}});
    throw Refusal("Unknown path.", Refusal::notFound);
}

std::string nextObjectId(World& world)
{
    DataNode& lastId = world.store.open("network_objects")["last_id"];
    lastId = lastId.asLong() + 1;
    return lastId.toText();
}

/// A request that names nobody goes to the friends who do not play yet.
DataNode recipientsOf(World& world, const DataNode& body)
{
    if (body["to"].size() > 0)
        return body["to"];
    DataNode chosen = DataNode::array();
    for (const DataNode& person : friendsWho(world, false)) {
        const bool hasRoom = !body.has("max_recipients") || chosen.size() < body["max_recipients"].asInt();
        if (hasRoom && !body["excluded"].items().contains(person["id"]))
            chosen.push(person["id"]);
    }
    return chosen;
}

DataNode sendRequest(World& world, const Request& request, const DataNode& body)
{
    Player sender = userOf(world, request);
    const std::string requestId = nextObjectId(world);
    const DataNode recipients = recipientsOf(world, body);
    const DateTime now = DateTime::fromUnixSeconds(static_cast<double>(world.now()));

    for (const DataNode& userId : recipients.items()) {
        std::optional<Player> recipient = NetworkUsers::find(world, socialNetwork, userId.asString());
        // A request to a friend who does not play yet is an invitation to the game.
        if (!recipient) {
            Invites::noteInvited(sender, userId.asString());
            continue;
        }
        DataNode& received = recipient->state("network_requests");
        if (received.size() == requestsKept)
            received.items().removeAt(0);
        received.push(DataNode::object({
            {"id", requestId + "_" + userId.asString()},
            {"created_time", now.toString("yyyy-MM-dd'T'HH:mm:ss") + "+0000"},
            {"message", body["message"]},
            {"data", body["data"]},
            {"to", DataNode::object({{"id", userId}})},
            {"from",
                DataNode::object({{"id", NetworkUsers::userIdOf(sender)}, {"name", NetworkUsers::nameOf(sender)}})},
        }));
    }
    world.note("network_request", body);
    return DataNode::object({{"request", requestId}, {"to", recipients}});
}

DataNode share(World& world, const Request& request, const DataNode& body)
{
    userOf(world, request);
    world.note("network_post", body);
    return DataNode::object({{"post_id", nextObjectId(world)}});
}

/// The player's names come from the network's profile, so that a connected player is not taken for a guest.
void addUserId(Player& player, DataNode& login)
{
    if (!NetworkUsers::isOn(player, socialNetwork))
        return;
    login["init"]["fb_id"] = NetworkUsers::userIdOf(player);
    const std::string name = NetworkUsers::nameOf(player);
    login["player"]["first_name"] = firstNameOf(name);
    login["player"]["last_name"] = lastNameOf(name);
}

/// The name of anyone whom the network knows, friend or user; empty for a stranger.
std::string nameOfMember(World& world, const std::string& id)
{
    for (const bool play : {true, false}) {
        for (const DataNode& person : friendsWho(world, play)) {
            if (person["id"].asString() == id)
                return person["name"].asString();
        }
    }
    if (std::optional<Player> user = NetworkUsers::find(world, socialNetwork, id))
        return NetworkUsers::nameOf(*user);
    return {};
}

/// A face on a coloured disc, its colours and hair chosen by the id, so that each member keeps one look.
std::string pictureOf(const std::string& id)
{
    static constexpr std::array backgrounds{
        "#7e57c2", "#26a69a", "#ef6c00", "#1e88e5", "#d81b60", "#43a047", "#8d6e63"};
    static constexpr std::array skins{"#f6d7b0", "#e8b98a", "#c68c5a", "#8d5a3b", "#f1c6a1"};
    static constexpr std::array hairs{"#2b1b12", "#6d3b1f", "#d9a441", "#a33b20", "#3b3b3b"};
    static constexpr std::array hairStyles{
        "M26 46 C26 22 74 22 74 46 C70 34 30 34 26 46 Z",
        "M24 50 C20 18 80 18 76 50 C74 40 66 30 50 30 C34 30 26 40 24 50 Z",
        "M28 44 C30 24 70 24 72 44 L72 62 C70 50 68 40 50 38 C32 40 30 50 28 62 Z",
        "M30 40 C34 26 66 26 70 40 C60 34 40 34 30 40 Z M44 24 C46 16 56 16 58 24 Z",
    };
    const uint32_t hash = crc32Of(id);
    const auto pick = [&](const auto& choices, int shift) { return choices[(hash >> shift) % choices.size()]; };
    return formatText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
        R"(<circle cx="50" cy="50" r="50" fill="{0}"/>)"
        R"(<path d="M18 100 C18 72 82 72 82 100 Z" fill="#ffffff" fill-opacity="0.85"/>)"
        R"(<circle cx="50" cy="48" r="22" fill="{1}"/>)"
        R"(<path d="{3}" fill="{2}"/>)"
        R"(<circle cx="42" cy="50" r="2.6" fill="#2b1b12"/><circle cx="58" cy="50" r="2.6" fill="#2b1b12"/>)"
        R"(<path d="M42 58 C46 63 54 63 58 58" stroke="#2b1b12" stroke-width="2.4" fill="none"/>)"
        R"(</svg>)",
        pick(backgrounds, 0), pick(skins, 5), pick(hairs, 10), pick(hairStyles, 15));
}

/// "<id>" gives the member's names, "<id>/picture" the picture; a version such as "v12.0/" may come first.
Response graphObject(World& world, const Request& request)
{
    constexpr std::string_view prefix = "/graph/";
    List<std::string> parts = split(request.path.substr(prefix.size()), '/');
    if (parts.count() > 1 && parts[0].size() > 1 && parts[0][0] == 'v' && std::isdigit(parts[0][1]))
        parts.removeAt(0);
    const std::string id = parts.empty() ? std::string() : parts[0];
    const bool isUserId = !id.empty() && std::ranges::all_of(id, [](char c) { return std::isdigit(c) != 0; });
    // As on the real network, every user has a picture, but only friends and players give their names.
    if (parts.count() == 2 && parts[1] == "picture" && isUserId)
        return {.body = pictureOf(id), .contentType = "image/svg+xml"};
    const std::string name = nameOfMember(world, id);
    if (name.empty() || parts.count() != 1)
        throw Refusal("Unknown object.", Refusal::notFound);
    const DataNode names = DataNode::object(
        {{"id", id}, {"name", name}, {"first_name", firstNameOf(name)}, {"last_name", lastNameOf(name)}});
    return {.body = names.toText(), .contentType = "application/json"};
}

} // namespace

STANDIN_FEATURE(SocialNetwork)
{
    registry.service("network/login", logIn);
    registry.service("network/graph", answerQuery);
    registry.service("network/request", sendRequest);
    registry.service("network/share", share);
    registry.get("/graph/*", graphObject);
    registry.loginData.push_back(addUserId);
}

} // namespace standin
