#pragma once

#include "core/Prelude.h"
#include "features/quests/Quest.h"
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

    static inline std::string themeKey;
    static inline std::string themeName;

protected:
    void registerEventDelegates() override;
    void finishedGettingData() override;
};

} // namespace casino
