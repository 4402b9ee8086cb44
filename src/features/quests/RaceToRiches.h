#pragma once

#include "core/Prelude.h"
#include "features/quests/Quest.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"
#include "server/EventDelegate.h"

namespace casino {

class Dict;
class JSON;

/// The quest that moves the player's token along a themed map, one node for each token that play earns.
class RaceToRiches : public Quest {
public:
    static constexpr const char* DEFAULT_THEME_KEY = "vault";
    static constexpr const char* ACTION = "race_to_riches";
    static constexpr const char* DAILY_BONUS_INFO_EVENT = "quest_daily_bonus_info";

    RaceToRiches(const std::string& questKey, int endDate);

    static bool isActive();

    static void bundleSuccess(std::string assetPath, Value obj, Shared<Dict> data);
    static void bundleFailure(std::string assetPath, Shared<Dict> data);
    static void checkForMapTemplate(const std::string& themeKey);
    static void processQuestEvents(EventGroup data);
    static void processDailyBonusMultiplier(Shared<JSON> json);
    static void resetStaticClassData();
    /// Makes the reward and its outcome that the server sent with this stop the quest's again. Under autospins the
    /// map may show a stop after the events of the next one have come, and what it pays and opens is the stop's own.
    static void recallStop(int inventory);
    /// The running race's own name ("Vault Run"), as its map and the daily bonus's panel call it.
    static std::string raceName();

    static inline std::string themeKey;
    static inline std::string themeName;

protected:
    void registerEventDelegates() override;
    void finishedGettingData() override;

private:
    struct Stop {
        Shared<JSON> reward;
        Shared<JSON> outcome;
    };
    /// The stops reached in this session, by their number.
    static inline OrderedMap<int, Stop> stops;
};

} // namespace casino
