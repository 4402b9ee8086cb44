/*
 * Makes and checks the secrets of an account, all stored in the player's record. New tokens and
 * session keys are returned in plain text once, while the record gets their SHA-256 digests. A
 * check therefore hashes what it is shown and compares digests through secretsEqual.
 */
#include "standin/protocol/Credentials.h"

#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/SecureRandom.h"
#include "standin/core/World.h"

#include <algorithm>

namespace standin::Credentials {

namespace {

constexpr int secretBytes = 16;
constexpr int64_t tokenSeconds = 365 * 24 * 3600;
/// A client may still be using a token while it fetches the next.
constexpr int tokensKept = 4;

std::string newSecret()
{
    return toHex(secureRandomBytes(secretBytes));
}

std::string passwordDigest(const DataNode& password, const std::string& passwordMd5)
{
    return toHex(hmacBytes(HashKind::Sha256, password["salt"].asString(), passwordMd5));
}

} // namespace

void setPassword(Player& player, const std::string& userId, const std::string& password)
{
    // This replaces any earlier password and salt. The salt has to be stored first, because
    // passwordDigest reads it back from this node.
    DataNode& stored = player.record["password"] = DataNode::object({{"user_id", userId}, {"salt", newSecret()}});
    stored["digest"] = passwordDigest(stored, md5Hex(password));
}

bool hasPassword(const Player& player, const std::string& userId, const std::string& passwordMd5)
{
    const DataNode& stored = player.record.get("password");
    // The digest covers only the salt and the password, so the user id is compared separately.
    return stored["user_id"].asString() == userId
        && secretsEqual(stored["digest"].asString(), passwordDigest(stored, passwordMd5));
}

Token issueToken(Player& player)
{
    // The player's id leads the token so that tokenHolder can find the account without a search:
    // id 42 gives "42." and 32 hex digits.
    const Token token{player.id() + "." + newSecret(), player.world.now() + tokenSeconds};
    DataNode& tokens = player.record["tokens"];
    // New tokens are added at the end, so the first is the oldest. With four stored, it goes
    // before the fifth is added.
    if (tokens.size() >= tokensKept)
        tokens.items().removeAt(0);
    tokens.push(DataNode::object({{"digest", sha256Hex(token.text)}, {"expires", token.expires}}));
    return token;
}

bool holdsToken(const Player& player, const std::string& token)
{
    const std::string digest = sha256Hex(token);
    return std::ranges::any_of(player.record.get("tokens").items(), [&](const DataNode& issued) {
        // A token is refused from the very second of its expiry. It stays in the record until
        // newer ones push it out.
        return secretsEqual(issued["digest"].asString(), digest) && issued["expires"].asLong() > player.world.now();
    });
}

std::optional<Player> tokenHolder(World& world, const std::string& token)
{
    // The part before the first dot only picks the account; the digest of the whole text decides.
    // An id must therefore contain no dot.
    const std::optional<Player> player = Player::find(world, token.substr(0, token.find('.')));
    return player && holdsToken(*player, token) ? player : std::nullopt;
}

std::string startSession(Player& player)
{
    const std::string accessKey = newSecret();
    // The record has room for one session, so the previous key stops matching here.
    player.record["session"] = DataNode::object({{"key_digest", sha256Hex(accessKey)}});
    return accessKey;
}

bool isInSession(const Player& player, const std::string& accessKey)
{
    return secretsEqual(player.record.get("session")["key_digest"].asString(), sha256Hex(accessKey));
}

} // namespace standin::Credentials
