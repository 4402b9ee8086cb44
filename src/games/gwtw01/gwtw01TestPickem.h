#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace casino {

/// A variant of the harvest bonus without picks: it pays the portal's wheel outcome as soon as it starts.
class gwtw01TestPickem : public PickingGame<WheelOutcome> {
public:
    static void describe(Description<gwtw01TestPickem>&) {}

    using PickingGame::init;
    void init() override;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;
};

} // namespace casino
