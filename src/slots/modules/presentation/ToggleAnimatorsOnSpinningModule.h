#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Lets a set of animators run only while the reels spin; they stand still where they were at other times.
class ToggleAnimatorsOnSpinningModule : public SlotModule {
public:
    static void describe(Description<ToggleAnimatorsOnSpinningModule>& type);

    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    void playAnimators();
    void stopAnimators();

    List<Ref<Animator>> animators;

protected:
    void onEnable() override;
};

} // namespace casino
