#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces that the daily bonus comes round sooner.
class DailyBonusReducedTimeMOTD {
public:
    // TODO(reduced daily-bonus time): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
