#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The player's progressive pools.
class ProgressivePools : public Counted {
public:
    // TODO(jackpots): keep the pools. Until then these members answer as an inactive feature would.
    void updateProgressivePools(const List<Shared<JSON>>& pools, int64_t betAmount) {}
    void bindStaticData(const List<Shared<JSON>>& data) {}
};

} // namespace casino
