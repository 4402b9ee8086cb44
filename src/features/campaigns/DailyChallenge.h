#pragma once

#include "core/Prelude.h"
#include "features/quests/Quest.h"

namespace casino {

class GameTimerRange;

class JSON;

/// The day's challenge.
class DailyChallenge : public Quest {
public:
    // TODO(challenges): run the challenge. Until then these members answer as an inactive feature would.
    DailyChallenge(const std::string& keyName, int endDate, const Shared<JSON>& data)
        : Quest(keyName, endDate, false)
    {
    }
    static int GetCollectibleAmountFromJSON(const Shared<JSON>& data) { return 0; }
    static inline bool didWin = false;
    static inline int lastSeenAnnouncementDialog = 0;
    static inline int lastSeenOverDialog = 0;
    bool checkExpired() { return false; }
    static bool isActive() { return false; }
    static inline std::string gameKey;
    // TODO(feature): the window of the running challenge, which its dialogs show.
    static inline Shared<GameTimerRange> timerRange;
    std::string challengeTask;
    static void invalidateCachedProgress() {}
};

} // namespace casino
