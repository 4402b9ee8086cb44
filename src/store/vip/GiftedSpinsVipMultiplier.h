#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Free spins that the server gives a VIP on one machine, played at a bet multiplier that the server sets.
class GiftedSpinsVipMultiplier {
public:
    static constexpr const char* TIMESTAMP_KEY = "vip_gifted_freespin_ts";
    static constexpr const char* BADGE_TEMPLATE_PATH = "Features/Gifted Spins VIP Multiplier/Templates/Bonus Badge";
    static constexpr const char* OUTCOME_EVENT = "vip_gifted_freespin_outcome";

    static bool isActive();
    /// Turns the server's spins into a gifted game, which the lobby starts when it next runs its calls to action.
    static void giftGrantCallback(Shared<JSON> response);

    static inline std::string freeSpinGame = "gen09";
    static inline std::string timestampValue;
    static inline int64_t playerMultiplier = 1;
};

} // namespace casino
