#pragma once

#include "core/Prelude.h"
#include "features/quests/Quest.h"
#include "platform/base/Value.h"

namespace casino {

class Dict;
class GameTimerRange;
class JSON;

/// The day's challenge: a target count of one task in one machine, within a time range, for one award. Its state is
/// the class's, since at most one quest is current.
class DailyChallenge : public Quest {
public:
    static constexpr const char* LAST_SEEN_MOTD_TIMESTAMP_KEY = "daily_challenge_announcement_seen";
    static constexpr const char* LAST_SEEN_OVER_TIMESTAMP_KEY = "daily_challenge_over_seen";
    static constexpr const char* DID_WIN_KEY = "daily_challenge_did_win";

    /// The section may be absent, which leaves the lite form without its data.
    DailyChallenge(const std::string& keyName, int endDate, const Shared<JSON>& data);

    /// The challenge can be played and shown.
    static bool isActive();
    /// Within the time range. The lite form has no data file, so the quest base's test would never hold.
    static bool isReady();
    static bool challengeActive();
    /// The challenge ended unfinished after its announcement, and its end has not been shown yet.
    static bool checkExpired();
    static int GetCollectibleAmountFromJSON(const Shared<JSON>& data);

    /// Asks for fresh progress, then calls the callback under D::CALLBACK with the text under D::MOTD_KEY.
    static void getChallengeProgressFromServer(Shared<Dict> args);
    static void challengeProgressCallback(Shared<JSON> reply, Value data);
    static void finishCallback(Shared<Dict> args);
    static void processWinData(Shared<JSON> award);
    static void invalidateCachedProgress() { cachedProgressJson = nullptr; }
    static void resetStaticClassData();

    static inline int64_t awardAmount = 0;
    static inline std::string awardType;
    static inline std::string challengeTask;
    static inline std::string creditGrantDialogMainText;
    static inline std::string creditGrantDialogTitle;
    static inline std::string mainTextMOTD;
    static inline std::string titleMOTD;
    static inline std::string gameKey;
    static inline std::string gameName;
    static inline std::string endDialogMainText;
    static inline std::string endDialogTitle;
    static inline int challengeProgressTarget = 0;
    static inline int lastSeenAnnouncementDialog = 0;
    static inline int lastSeenOverDialog = 0;
    static inline Shared<GameTimerRange> timerRange;
    static inline bool didWin = false;
    static inline Shared<JSON> cachedProgressJson;

protected:
    void finishedGettingData() override {}
    void registerEventDelegates() override;
};

} // namespace casino
