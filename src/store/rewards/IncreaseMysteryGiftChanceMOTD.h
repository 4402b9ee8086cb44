#pragma once

#include "core/Prelude.h"

namespace casino {

/// Announces better chances of a mystery gift.
class IncreaseMysteryGiftChanceMOTD {
public:
    // TODO(mystery gifts): not built yet; these members answer as an inactive feature would.
    static void showDialog(const std::string& motdKey = {}) {}
};

} // namespace casino
