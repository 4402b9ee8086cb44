#pragma once

#include "bonus/wheel/WheelGame.h"

namespace casino {

class PickemOutcome;
class PickingGameUsingPickemOutcome;

/// A wheel whose slices either pay, or open a picking game on the same screen.
class WheelGameIntoPickingGame : public WheelGame {
public:
    static void describe(Description<WheelGameIntoPickingGame>& type);

    /// Inactive until the wheel leads to it.
    Ref<PickingGameUsingPickemOutcome> pickingGame;
    Ref<SceneObject> objToHideOnPickingGameShow;

protected:
    void onWheelSpinComplete() override { StartCoroutine(onWheelSpinCompleteCoroutine()); }

    virtual Routine onWheelSpinCompleteCoroutine();
    virtual void transitionToPickingGame();

    Shared<PickemOutcome> pickemOutcome;
};

} // namespace casino
