#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Answers yes at the load and at the bonus hand-overs, and only lets a frame pass there, so that a machine's
/// transitions wait a frame for the bonus to settle.
class GameTransitionAnimationModule : public SlotModule {
public:
    bool needsToExecuteAfterLoadingScreenHidden() override { return true; }
    Routine executeAfterLoadingScreenHidden() override { return {}; }
    bool needsToExecuteOnBonusGameCreatedSync() override { return true; }
    Routine executeOnBonusGameCreatedSync() override;
    bool needsToExecuteOnBonusGameEndedSync() override { return true; }
    Routine executeOnBonusGameEndedSync() override;
};

} // namespace casino
