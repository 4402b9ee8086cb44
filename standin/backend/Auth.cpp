#include "platform/base/Hashes.h"
#include "standin/core/Registry.h"
#include "standin/protocol/Credentials.h"

namespace standin {

namespace {

constexpr size_t shortestPassword = 7;
constexpr const char* passwordCategory = "auth.invalidPassword";
/// Keeps a device's user id apart from its qid, so that a client that mixes them up fails.
constexpr int64_t userIdOffset = 10'000'000'000;

DataNode registerDevice(World& world, const Request& request, const DataNode& body)
{
    const std::string password = body["password"].asString();
    if (password.size() < shortestPassword)
        throw Refusal("The password must be at least 7 characters", Refusal::badRequest, passwordCategory);

    Player player = Player::create(world);
    const std::string userId = std::to_string(std::stoll(player.id()) + userIdOffset);
    Credentials::setPassword(player, userId, password);
    world.latestPlayerId = player.id();
    return DataNode::object({{"qid", player.id()}, {"userId", userId}});
}

DataNode issueToken(World& world, const Request& request, const DataNode& body)
{
    std::optional<Player> player = Player::find(world, body["qid"].asString());
    const std::string passwordMd5 = md5Hex(body["password"].asString());
    if (!player || !Credentials::hasPassword(*player, body["userId"].asString(), passwordMd5))
        throw Refusal("Invalid userId or password", Refusal::unauthorized, passwordCategory);

    const Credentials::Token token = Credentials::issueToken(*player);
    return DataNode::object({{"token", token.text}, {"expires", token.expires}});
}

} // namespace

STANDIN_FEATURE(Auth)
{
    registry.service("auth/registerDevice", registerDevice);
    registry.service("auth/issueToken", issueToken);
}

} // namespace standin
