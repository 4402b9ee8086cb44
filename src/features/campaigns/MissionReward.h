#pragma once

#include "core/Prelude.h"
#include "core/data/PrizeSource.h"

namespace casino {

class JSON;

/// One prize of a mission.
class MissionReward {
public:
    static constexpr const char* GAME_UNLOCK = "game_unlock";
    static constexpr const char* CHARMS = "charms";

    explicit MissionReward(const JSON& data);

    /// Grants on the client what the server has paid, its credits as the prize that the source booked when the mission
    /// was announced. Unlocks, levels and charms come as events of their own.
    void collect(const std::string& campaignReason, PrizeSource source) const;
    /// The credits that this prize pays, which the server books as soon as the mission is done.
    int64_t credits() const;

    std::string type;
    std::string value;
    std::string game;
    std::string charm;
};

} // namespace casino
