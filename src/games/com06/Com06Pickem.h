#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickGameButtonData;
class WheelPick;

/// The phantom's lair in five stages, one pick a stage: a coin pays its credits, and in the three middle stages the
/// richest coin shows every other coin as won; rescued children multiply everything won so far, and anything else ends
/// the bonus. The stage's other items then show what they held.
class Com06Pickem : public PickingGame<WheelOutcome> {
public:
    static void describe(Description<Com06Pickem>& type);

    /// The last stage, whose coins need no leave to go on and which has no win-all coin.
    static constexpr int FINAL_STAGE = 4;
    /// What an item shows that the stage's prizes do not reach, times both wager multipliers.
    static constexpr int64_t MISSING_PRIZE_CREDITS = 175;

    /// The id of the stage's win-all coin, its richest, or -1 when no coin pays.
    static int findWinAllID(const WheelPick& wheelPick);

    using PickingGame::init;
    void init() override;

    Ref<Animator> logoTransition;
    Ref<Animator> textMessage;
    Ref<Animator> map;
    Ref<Label> roundText;
    Ref<Label> roundTextOutline;
    Ref<SceneObject> helpMessage1;
    Ref<SceneObject> helpMessage2;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;

private:
    enum class PrizeKind { Coin, ChildrenMultiplier, End };

    PrizeKind kindOf(const WheelPick& prize) const;
    bool hasWinAllStage() const;
    Routine revealPick(Shared<WheelPick> pick, Shared<PickGameButtonData> button);
    Routine flyMultiplierToWin(Shared<PickGameButtonData> button);
    void startWinRollup(const WheelPick& pick);
    Routine revealOthers(Shared<WheelPick> pick, int pickedIndex);
    void revealOther(const WheelPick* prize, const PickGameButtonData& button);
    void playRevealSound(const char* sound) const;
    Routine goToNextStage();
    void showRoundNumber();

    bool winAll = false;
    int currentWinAllID = -1;
};

} // namespace casino
