#pragma once

#include "standin/core/Player.h"

/// Passwords, service tokens and session keys. An account keeps only their digests.
namespace standin::Credentials {

struct Token {
    std::string text;
    int64_t expires = 0;
};

// The game server is shown a password's MD5 and the back end the password, so both are checked through the MD5.
void setPassword(Player& player, const std::string& userId, const std::string& password);
bool hasPassword(const Player& player, const std::string& userId, const std::string& passwordMd5);

Token issueToken(Player& player);
/// Nothing for an unknown or expired token.
std::optional<Player> tokenHolder(World& world, const std::string& token);
bool holdsToken(const Player& player, const std::string& token);

/// Ends any earlier session and gives the new one's access key.
std::string startSession(Player& player);
bool isInSession(const Player& player, const std::string& accessKey);

} // namespace standin::Credentials
