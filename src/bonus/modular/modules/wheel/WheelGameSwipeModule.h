#pragma once

#include "bonus/modular/WheelGameModule.h"

namespace casino {

class SwipeableWheel;

/// Lets the player start the wheel of its round by swiping it.
class WheelGameSwipeModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameSwipeModule>& type);

    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
    bool needsToExecuteOnSpin() override { return true; }
    Routine executeOnSpin() override;
    virtual void onSwipeStart();
    void initSwipeableWheel();

    Ref<SceneObject> swipeTarget;
    Ref<SceneObject> wheelRotationTarget;
    bool setSwipeableSizeFromTargetCollider = false;
    Ref<SwipeableWheel> swipeableWheel;
};

} // namespace casino
