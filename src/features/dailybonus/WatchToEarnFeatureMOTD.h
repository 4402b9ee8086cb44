#pragma once

#include "core/Prelude.h"

namespace casino {

/// Introduces the rewarded videos.
class WatchToEarnFeatureMOTD {
public:
    // TODO(rewards): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
