#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// The tournaments' requests: a machine's tournament at a bet, the claim of a won award, and the shout.
class TournamentsAction : public ServerAction {
public:
    static constexpr const char* UPDATE = "get_race_tournament_update";
    static constexpr const char* GET_SHOUT = "get_race_tournament_shout";
    static constexpr const char* CLAIM_WIN = "claim_race_tournament_award";
    static constexpr const char* EVENT_ID = "event";
    static constexpr const char* WAGER = "wager";
    static constexpr const char* GAME_KEY = "game_key";

    TournamentsAction(ActionPriority priority, std::string type);

    static void getInfo(int64_t wager, const std::string& gameKey);
    static void claimWin(const std::string& eventID);
    static void getShout();

    static const PropertyTable& propertiesLookup();

    int64_t wager = 0;
    std::string gameKey;
    std::string eventID;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
