/*
 * Declares a two-stage picking game whose stages share one set of input, payout and reveal steps.
 * The constants set its timing and name its sounds, the scene lists are matched to pick objects by
 * index, and the private fields carry results from the bomb stage into the shark stage.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

class PickGameButton;
class PlayingAudio;
class WheelOutcome;
class WheelPick;

/// The reef's bomb drop: bombs hide credits, tornadoes or a shark; three tornadoes make sharks fall from the sky,
/// one of which the player picks for credits or a multiplier of the whole win, cut open by a chainsaw.
class Shark01Pickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<Shark01Pickem>& type);

    // Length of one swing, and of the wait that follows it, so each swing ends before the next
    // begins.
    static constexpr float PICK_ROTATE_TIME = 0.2f;
    static constexpr float BOMB_PICK_DONE_WAIT = 1.0f;
    static constexpr float BOMB_PICK_ROLLUP_WAIT = 0.25f;
    // Both the count that opens the shark stage and the number the remaining label counts down
    // from.
    static constexpr int TOTAL_TORNADOES = 3;
    // Compared with a pick's groupId; a pick in neither this group nor the shark one is treated as
    // plain credits.
    static constexpr const char* TORNADO_GROUP_ID = "tornado";
    static constexpr const char* SHARK_GROUP_ID = "shark";
    static constexpr float REVEAL_NOVA_CHAINSAW_TIME = 1.0f;
    static constexpr float SHARK_PICKME_ANIMATION_WAIT_TIME = 0.5f;
    static constexpr float SHARK_PICK_WAIT_FOR_SHARK_LANDINGS = 1.0f;
    static constexpr float SHARK_PICK_PAUSE_BEFORE_FINAL_REVEAL = 0.5f;
    static constexpr float SHARK_PICK_DONE_WAIT = 1.0f;
    // The stage numbers index the pick rounds and the win labels alike, so those lists must keep
    // this order.
    static constexpr int BOMB_STAGE = 0;
    static constexpr int SHARK_STAGE = 1;

    static constexpr const char* INTRO_VO = "DSIntroVO";
    static constexpr const char* CHOPPER_LOOP_SOUND = "DSChopperLoop";
    static constexpr const char* PICK_SOUND = "DSPickMeShark01";
    static constexpr const char* PICK_ME_SOUND = "DSPickMeShark01";
    static constexpr const char* REVEAL_TORNADO_SOUND = "DSRevealTornado";
    static constexpr const char* REVEAL_SHARK_SOUND = "DSRevealShark";
    static constexpr const char* REVEAL_CREDIT_SOUND = "DSRevealCredit";
    static constexpr const char* LEVEL2_MUSIC = "DestroyDarezidarLevel2";
    static constexpr const char* LEVEL2_VO = "FNFallingSharks";
    static constexpr const char* REVEAL_MULTIPLIER_SOUND = "DSRevealMultiplier";
    static constexpr const char* REVEAL_NOVA_SOUND = "DSRevealNova";
    static constexpr const char* REVEAL_NOVA_VO = "NVIReallyHateSharks";
    static constexpr const char* SUMMARY_SCREEN_VO = "FNOKShouldBeSmoothSailingFromHere";
    static constexpr const char* SHARKS_FALLING_SOUND = "DSSharksFall";

    void init() override;
    using PickingGame<PickemOutcome>::init;
    /// The parts of pick object `pickIndex` of round `stage`, or none, with an error, outside the round.
    Ref<PickGameButton> getPickGameButton(int pickIndex, int stage) const;
    void UpdateRemainingTornadoesText(int count);

    // Degrees about the z axis, filled by init and played in order by bombPickMeAnim.
    float rotationAngles[5] = {};

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;

private:
    Routine bombPickMeAnim();
    Routine sharkPickmeAnim();
    Routine bombClicked(Ref<SceneObject> bombSelected);
    Routine beginBombRollup(Shared<PickemPick> currentPick);
    Routine revealBombPick(Shared<PickemPick> currentPick, int pickIndex);
    // True leads on to the shark stage, false ends the game after the reveal.
    Routine revealBombPickRemainingPicks(bool shouldContinue);
    void revealBombPickRemaining(const Shared<PickemPick>& currentPick, int pickIndex);
    Routine sharkClicked(Ref<SceneObject> sharkSelected);
    Routine revealSharkPick(int sharkIndex, bool afterGameReveal);
    Routine revealSharkPickRemainingPicks();
    // Both ends are unconverted payout amounts; the conversion to paid credits happens inside.
    Routine rollUp(int64_t start, int64_t end, int label);
    void endGame();

    // Entry i belongs to bomb i. Lookups check the index, so a short list costs only the effect.
    List<Ref<SceneObject>> tornadoAnimations;
    Ref<SceneObject> explosionReveal;
    Ref<Label> remainingTornadoes;
    List<Ref<SceneObject>> shadowObjects;
    // Also drives the final reveal: a shark without an entry here, or with a hidden body, is not
    // among the leftovers.
    List<Ref<ClipPlayer>> sharkAnimations;
    Ref<SceneObject> chainsawAnimation;
    List<Ref<SceneObject>> chainsawPositions;

    // A request to open input again, read and cleared when the pick's coroutine is done.
    bool allowInputAfterPick = false;
    std::string nextBonusGameName;
    int tornadoCount = 0;
    Shared<WheelOutcome> sharkOutcome;
    // The slice won by the picked shark; null until one is clicked, and needed until the leftovers
    // are shown.
    Shared<WheelPick> currentWheelPick;
    // Position in currentWheelPick's wins of the slice that the next leftover shark shows.
    int winsIndex = 0;
    Ref<PlayingAudio> chopperLoop;
    List<std::string> sharkPickmeAnimationNames = {"wiggleC", "wiggleA", "wiggleB"};
};

} // namespace casino
