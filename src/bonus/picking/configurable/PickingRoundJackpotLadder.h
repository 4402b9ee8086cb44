#pragma once

#include "bonus/picking/configurable/PickemRevealRecords.h"
#include "bonus/picking/configurable/PickingRoundGO.h"

namespace casino {

class LabelWrapper;

/// A round that shows a ladder of jackpots, lowest first. Each credits pick wins the next rung, each multiplier pick
/// doubles every rung not yet won, and a bad pick ends the game.
class PickingRoundJackpotLadder : public PickingRoundGO {
public:
    static void describe(Description<PickingRoundJackpotLadder>& type);

    void initRound() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> pickButton) override;
    void revealRemainingPick(const Shared<PickGameButtonData>& pick) override;

    /// One for each rung, the lowest first.
    List<Shared<LabelWrapper>> ladderJackpotLabels;
    /// The rungs' amounts, ascending; kept when the round is entered again.
    List<int64_t> ladderJackpotCredits;
    float WAIT_BETWEEN_MULTIPLY_CREDITS = 0.25f;
    /// The next rung to be won.
    int jackpotIndex = 0;
    int numJackpots = 0;
    RevealDefinition multiplierRevealEffect;

private:
    void showRung(int rung) const;
    Ref<SceneObject> rungObject(int rung) const;
};

} // namespace casino
