#pragma once

#include "core/Prelude.h"

namespace casino {

/// Shows the goals of the running campaign.
class RobustChallengesMOTD {
public:
    // TODO(campaigns): show the dialog. Until then these members answer as an inactive feature would.
    static bool showDialog(const std::string& motdKey = "") { return false; }
};

} // namespace casino
