#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Marks a machine whose bonus transition animates. It answers the bonus-created and bonus-ended hooks that no step
/// of the games asks, and so changes nothing that the machine does.
class AnimateOnBonusTransition : public SlotModule {
public:
    static void describe(Description<AnimateOnBonusTransition>& type);

    bool needsToExecuteOnBonusGameCreatedSync() override { return true; }
    Routine executeOnBonusGameCreatedSync() override;
    bool needsToExecuteOnBonusGameEndedSync() override { return true; }
    Routine executeOnBonusGameEndedSync() override;
};

} // namespace casino
