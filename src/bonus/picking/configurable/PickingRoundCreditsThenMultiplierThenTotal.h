#pragma once

#include "bonus/picking/configurable/PickingRoundGO.h"

namespace casino {

/// A round in which each good pick shows its credits, then the running multiplier and the total it makes, pays the
/// total and raises the multiplier by its own for the picks that follow. A bad pick ends the game.
class PickingRoundCreditsThenMultiplierThenTotal : public PickingRoundGO {
public:
    void initRound() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> pickButton) override;
    void revealRemainingPick(const Shared<PickGameButtonData>& pick) override;

private:
    void showMultiplier() const;
};

} // namespace casino
