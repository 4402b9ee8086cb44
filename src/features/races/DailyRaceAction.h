#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// The daily race's requests: the race as it stands, and the claim of a won race.
class DailyRaceAction : public ServerAction {
public:
    static constexpr const char* DAILY_RACE_UPDATE = "leaderboard_update";
    static constexpr const char* DAILY_RACE_CLAIM_WIN = "leaderboard_claim_win";
    static constexpr const char* EVENT_ID = "event";

    DailyRaceAction(ActionPriority priority, std::string type);

    static void getRaceInfo();
    static void claimWin(const std::string& eventID);

    static const PropertyTable& propertiesLookup();

    std::string eventID;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
