/*
 * Sets and clears the player's identities, steps the local checkpoint and derives the key for the
 * player's stored data. The key depends on which ids are filled at the time of the call, so it can
 * change when an identity is set or cleared.
 */
#include "economy/model/EconomyPlayer.h"

namespace economy {

namespace {

// An empty text counts as absent, so it never becomes part of a key.
bool isFilled(const Text& text)
{
    return text && !text->empty();
}

} // namespace

// Replaces all six values, so an absent argument erases the old one. The current checkpoint and
// the tracking ids are left alone.
void EconomyPlayer::SetPlayerIdentity(
    Snid snid, Text snuid, Text token, Text qid, Text playerId, int32_t lastSyncedCheckpoint)
{
    this->snid = snid;
    this->snuid = std::move(snuid);
    this->token = std::move(token);
    this->qid = std::move(qid);
    this->playerId = std::move(playerId);
    this->lastSyncedCheckpoint = lastSyncedCheckpoint;
}

void EconomyPlayer::SetOtherPlayerIdentity(Snid snid, Text qid, Text playerId, Text token)
{
    otherSnid = snid;
    otherQid = std::move(qid);
    otherPlayerId = std::move(playerId);
    otherToken = std::move(token);
}

void EconomyPlayer::OnDestroy()
{
    snid = Snid::None;
    qid.reset();
    snuid.reset();
    token.reset();
    trackSnid = Snid::None;
    trackClientId = 0;
    // With the current checkpoint at -1, increments do nothing until SetCurrentCheckpoint gives it
    // 0 or more.
    lastSyncedCheckpoint = -1;
    currentCheckpoint = -1;
}

int32_t EconomyPlayer::IncrementCurrentCheckpoint()
{
    // A negative value means checkpoints are off and is returned unchanged: -1 stays -1, while 0
    // becomes 1.
    if (currentCheckpoint >= 0)
        ++currentCheckpoint;
    return currentCheckpoint;
}

bool EconomyPlayer::IsNonVelkUser() const
{
    return snid != Snid::Facebook && snid != Snid::Anonymous && snid != Snid::QorvexLive;
}

std::string EconomyPlayer::GetLoginIdentification() const
{
    // The player id wins, then the network's user id, then the qid. With no player id and the user
    // id 42, the key is SNID-, the network's enum name, then -SNUID-42. Changing this order or the
    // format would change the keys of existing players.
    if (isFilled(playerId))
        return *playerId;
    if (isFilled(snuid))
        return "SNID-" + platform::enumName(snid) + "-SNUID-" + *snuid;
    if (isFilled(qid))
        return "SNID-" + platform::enumName(snid) + "-QID-" + *qid;
    return "UNKNOWN";
}

} // namespace economy
