#pragma once

#include "core/Prelude.h"

namespace casino {

/// What VIP status does to gifted free spins.
class GiftedSpinsVipMultiplier {
public:
    // TODO(vip): apply the multiplier. Until then these members answer as an inactive feature would.
    static inline int64_t playerMultiplier = 1;
    static inline std::string timestampValue;
    static bool isActive() { return false; }
};

} // namespace casino
