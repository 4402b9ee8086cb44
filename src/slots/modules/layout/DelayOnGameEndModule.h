#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Lets the end of the game's last spin stand a moment before the game hands back.
class DelayOnGameEndModule : public SlotModule {
public:
    static void describe(Description<DelayOnGameEndModule>& type);

    bool needsToExecuteOnGameEnd() override { return true; }
    Routine executeOnGameEnd() override;

    float delayTime = 0;
};

} // namespace casino
