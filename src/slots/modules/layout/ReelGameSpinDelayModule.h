#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Holds back the start of every spin, so that the machine's spin sound or intro has its moment.
class ReelGameSpinDelayModule : public SlotModule {
public:
    static void describe(Description<ReelGameSpinDelayModule>& type);

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;

    float spinDelay = 0.5f;
};

} // namespace casino
