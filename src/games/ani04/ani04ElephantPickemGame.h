#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class PickGameButtonData;

/// Elephants are picked for credits under a multiplier that rises with every pick, until a lion turns up.
class ani04ElephantPickemGame : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<ani04ElephantPickemGame>& type);

    using PickingGame::init;
    void init() override;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> elephantButton) override;
    void finishRevealingPick(const Shared<PickGameButtonData>& elephantPick) override;

private:
    Routine revealLion(Shared<PickGameButtonData> elephant, int64_t amount);
    Routine revealCredits(Shared<PickGameButtonData> elephant, int64_t amount);
    Routine sendMultiplierTo(Shared<PickGameButtonData> elephant, int64_t multipliedAmount);
    /// The big elephant drinks, which raises the multiplier.
    Routine playElephantTrumpet();
    Routine endGame();

    Ref<Animator> elephantAnimator;
    Ref<Animator> winBoxAnimator;
    float SPARKLE_TRAIL_DUR = 1;
    float SPARKLE_HOLD_DUR = 0.25f;
    float SPARKLE_EXPLOSION_DUR = 1;
    float WAIT_TO_INCREASE_MULTIPLIER_DUR = 1;
    float WAIT_FOR_ELEPHANT_TRUMPET_DUR = 1;
    float WAIT_FOR_LION_ROAR_DUR = 0.8f;
    float WAIT_FOR_REVEAL_BAD_VO_DUR = 1;
    float FINISH_REVEAL_DUR = 0.25f;
    float WAIT_TO_END_GAME_DUR = 1;

    bool shouldPlayCreditsVO = false;
    bool isWaitingForElephantTrumpet = false;
};

} // namespace casino
