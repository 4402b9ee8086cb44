#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"

#include <cstdint>
#include <string>

namespace economy {

/// Who the economy library runs for: the player's identities, the second account of a merge, what tracking reports,
/// and the checkpoints of the offline sync.
class EconomyPlayer {
public:
    Snid GetSnid() const { return snid; }
    void SetSnid(Snid value) { snid = value; }
    const Text& Qid() const { return qid; }
    void SetQid(Text value) { qid = std::move(value); }
    const Text& Snuid() const { return snuid; }
    void SetSnuid(Text value) { snuid = std::move(value); }
    const Text& PlayerId() const { return playerId; }
    void SetPlayerId(Text value) { playerId = std::move(value); }
    Snid TrackSnid() const { return trackSnid; }
    void SetTrackSnid(Snid value) { trackSnid = value; }
    int32_t TrackClientId() const { return trackClientId; }
    void SetTrackClientId(int32_t value) { trackClientId = value; }
    const Text& Token() const { return token; }
    void SetToken(Text value) { token = std::move(value); }
    Snid OtherSnid() const { return otherSnid; }
    void SetOtherSnid(Snid value) { otherSnid = value; }
    const Text& OtherQid() const { return otherQid; }
    void SetOtherQid(Text value) { otherQid = std::move(value); }
    const Text& OtherPlayerId() const { return otherPlayerId; }
    void SetOtherPlayerId(Text value) { otherPlayerId = std::move(value); }
    const Text& OtherToken() const { return otherToken; }
    void SetOtherToken(Text value) { otherToken = std::move(value); }
    /// The last transaction that the service confirmed; -1 before any.
    int32_t LastSyncedCheckpoint() const { return lastSyncedCheckpoint; }
    void SetLastSyncedCheckpoint(int32_t value) { lastSyncedCheckpoint = value; }
    /// The last local transaction; -1 while checkpoints are not in use.
    int32_t CurrentCheckpoint() const { return currentCheckpoint; }
    void SetCurrentCheckpoint(int32_t value) { currentCheckpoint = value; }

    void SetPlayerIdentity(Snid snid, Text snuid, Text token, Text qid, Text playerId, int32_t lastSyncedCheckpoint);
    void SetOtherPlayerIdentity(Snid snid, Text qid, Text playerId, Text token);
    /// Forgets the signed-in identity; the player id and the second account stay.
    void OnDestroy();

    /// The next checkpoint, while checkpoints are in use.
    int32_t IncrementCurrentCheckpoint();
    bool IsNonVelkUser() const;
    /// The key of the player's stored data.
    std::string GetLoginIdentification() const;

private:
    Snid snid = Snid::None;
    Text qid;
    Text snuid;
    Text playerId;
    Snid trackSnid = Snid::None;
    int32_t trackClientId = 0;
    Text token;
    Snid otherSnid = Snid::None;
    Text otherQid;
    Text otherPlayerId;
    Text otherToken;
    int32_t lastSyncedCheckpoint = -1;
    int32_t currentCheckpoint = -1;
};

} // namespace economy
