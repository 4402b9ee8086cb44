#pragma once

#include "bonus/picking/PickingGameUsingWheelOutcome.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class WheelPick;

/// A picking game in which each spin of a wheel outcome is one pick. Games replace how its steps look.
class PickemGameStagesUsingWheelPicks : public PickingGameUsingWheelOutcome {
public:
    static void describe(Description<PickemGameStagesUsingWheelPicks>& type);

    using PickingGame::init;
    void init() override;

    float pickmeAnimationDelay = 2;
    std::string pickmeAnimationName = "pickme";
    /// Only for show: the game ends with the outcome's entries.
    int picksRemaining = 3;
    std::string pickmeAudioKey;
    Ref<SceneObject> winBox;
    std::string winboxAnimationName = "anim";
    Ref<Label> pickCountLabel;
    /// One line of instructions for each stage, which the games show as a stage begins.
    List<Ref<Label>> instructionText;
    Ref<Label> winAmountLabel;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    /// Invites to any button of the stage, picked or not.
    Routine pickMeAnimCallback() override;

    virtual void prePickAudioCall() {}
    virtual void beginPrePickSequence();
    virtual Routine beginPrePickAnimationSequence();
    virtual void endGame();
    virtual Routine beginPostPickSequence();
    virtual Routine revealSinglePickemObject();

    int64_t amountWonThisRound = 0;
    Shared<WheelPick> wheelPick;
    int pickButtonIndex = 0;

private:
    void showPicksRemaining();
};

} // namespace casino
