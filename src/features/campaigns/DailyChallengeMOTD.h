#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces the day's challenge.
class DailyChallengeMOTD {
public:
    // TODO(challenges): show the dialog. Until then these members answer as an inactive feature would.
    static bool showDialog(const std::string& motdKey = "") { return false; }
};

} // namespace casino
