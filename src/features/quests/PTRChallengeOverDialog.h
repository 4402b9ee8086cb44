#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells that the path to riches has ended.
class PTRChallengeOverDialog {
public:
    // TODO(quests): not built yet; these members answer as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
