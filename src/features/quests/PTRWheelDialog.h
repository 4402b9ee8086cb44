#pragma once

#include "core/Prelude.h"

namespace casino {

/// The final wheel of the path to riches.
class PTRWheelDialog {
public:
    // TODO(quests): not built yet; these members answer as an inactive feature would.
    static void resetStaticClassData() {}
    static void setSpinInfo(int multiplier, int64_t totalBets) {}
    // TODO(feature): show the wheel; until then nothing shows.
    static void showDialog(bool canSpin) {}
};

} // namespace casino
