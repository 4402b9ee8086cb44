/*
 * Declares the configurable pick sequence, its hooks and the state its routines share. Templates
 * choose the steps, sounds, animations and timings, while subclasses override the should tests and
 * getBonusMultiplier to change the rules without rewriting a step. Each step is a routine that
 * executeOnItemClick starts; two of them start a side routine of their own and talk to it through
 * an isWaiting flag.
 */
#pragma once

#include "bonus/modular/PickingGameRevealModule.h"
#include "platform/base/EnumNames.h"

namespace casino {

class LabelWrapperComponent;
class PickingGameCreditPickItem;

/// The steps of one pick of a board where every credit is paid times the game's running multiplier.
enum class MultiplierMiniEvent {
    RevealPickemMultiplier = 0,
    IncreaseCurrentMultiplier = 1,
    RevealBaseCredits = 2,
    MultiplyPickemCredits = 3,
    RollupTotalCredits = 4,
    // Reveals the multiplier if there is one, otherwise the credits, and not both.
    RevealMultiplierAndOrCredits = 5,
};

// Holds the same names in the same order as the enum. A new step also needs a case in
// executeOnItemClick, without which it would be passed over silently.
ENUM_NAMES(MultiplierMiniEvent, RevealPickemMultiplier, IncreaseCurrentMultiplier, RevealBaseCredits,
    MultiplyPickemCredits, RollupTotalCredits, RevealMultiplierAndOrCredits);

/// Plays a pick that reveals credits, a multiplier or both as a sequence of steps set in the template: reveal the
/// multiplier, raise the running multiplier, reveal the base credits, multiply them, and roll the total up.
class PickingGameMultiplyCreditsModule : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameMultiplyCreditsModule>& type);

    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    virtual bool shouldRevealPickemMultiplier(Shared<ModularChallengeGameOutcomeEntry> entry);
    virtual bool shouldIncreaseCurrentMultiplier(Shared<ModularChallengeGameOutcomeEntry> entry);
    // Extra amount added on top of the entry's own multiplier when the running multiplier rises; 0
    // leaves just the entry's.
    virtual int getBonusMultiplier(Shared<ModularChallengeGameOutcomeEntry> entry) { return 0; }
    virtual bool shouldRevealBaseCredits(Shared<ModularChallengeGameOutcomeEntry> entry);
    virtual bool shouldMultiplyPickemCredits(Shared<ModularChallengeGameOutcomeEntry> entry);
    virtual bool shouldRollupTotalCredits(Shared<ModularChallengeGameOutcomeEntry> entry);

    Routine revealPickemMultiplier(
        Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> entry);
    Routine increaseCurrentMultiplier(
        Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> entry);
    Routine revealBaseCredits(Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> entry);
    Routine multiplyPickemCredits(
        Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> entry);
    Routine rollupTotalCredits(Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> entry);
    Routine waitToAddToCurrentMultiplier(int multiplier);
    Routine waitToChangeBaseCreditsToMultipliedCredits(
        Ref<PickingGameCreditPickItem> creditsPickItem, int64_t multipliedCredits);

    // Order matters: the increase comes before the multiply and the rollup, so a pick with both
    // values has its credits multiplied by the raised multiplier.
    List<MultiplierMiniEvent> multiplierMiniEvents = {MultiplierMiniEvent::RevealPickemMultiplier,
        MultiplierMiniEvent::IncreaseCurrentMultiplier, MultiplierMiniEvent::RevealBaseCredits,
        MultiplierMiniEvent::MultiplyPickemCredits, MultiplierMiniEvent::RollupTotalCredits};
    std::string REVEAL_CREDITS_AUDIO = "pickem_credits_pick";
    float REVEAL_CREDITS_DELAY = 0;
    std::string REVEAL_CREDITS_VO_AUDIO = "pickem_credits_vo_pick";
    float REVEAL_CREDITS_VO_DELAY = 0.2f;
    // Pause at the end of the increase step, not after every reveal.
    float TIME_TO_DELAY_BETWEEN_REVEALS = 1;
    std::string REVEAL_MULTIPLIER_AUDIO = "pickem_multiplier_pick";
    std::string REVEAL_MULTIPLIER_VO_AUDIO = "pickem_multiplier_vo_pick";
    float REVEAL_MULTIPLIER_VO_DELAY = 0.2f;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    std::string REVEAL_MULTIPLIER_ANIMATION_NAME;
    std::string REVEAL_GRAY_MULTIPLIER_ANIMATION_NAME;
    // Optional; shows the coming multiplier before the game's own value is raised.
    Ref<LabelWrapperComponent> newMultiplierLabel;
    AnimationListController::AnimationInformationList increaseMultiplierAnimations;
    // Above 0, the multiplier rises after this many seconds; otherwise it waits for the animations
    // and trail. The increase step does not wait for the rise itself, so a time longer than that
    // step lets later steps read the old multiplier.
    float WAIT_TO_ADD_TO_CURRENT_MULTIPLIER_DUR = -1;
    // True from the start of the increase step until its trail has ended or the fixed time has run
    // out.
    bool isWaitingToAddToCurrentMultiplier = false;
    std::string REVEAL_BASE_CREDITS_ANIMATION_NAME;
    float REVEAL_BASE_CREDITS_ANIM_OVERRIDE_DUR = -1;
    std::string CHANGE_MULTIPLIER_TO_BASE_CREDITS_ANIMATION_NAME;
    std::string REVEAL_GRAY_CREDITS_ANIMATION_NAME;
    AnimationListController::AnimationInformationList creditMultiplyAnimations;
    bool usePickItemMultiplyCreditAnimations = false;
    std::string MULTIPLY_CREDITS_ANIMATION_NAME;
    // Works like the wait above, but for the label's change from base to multiplied credits. The
    // amount paid does not depend on it.
    float WAIT_TO_CHANGE_BASE_CREDITS_TO_MULTIPLIED_CREDITS_DUR = -1;
    bool isWaitingToChangeBaseCreditsToMultipliedCredits = false;
    // When false, the pick goes on without waiting even for ROLLUP_DELAY.
    bool SHOULD_WAIT_FOR_ROLLUP_TOTAL_CREDITS = true;
    // Matters to the pick only while the flag above is true, since otherwise nothing waits for the
    // rollup step.
    bool SHOULD_WAIT_FOR_ROLLUP_TO_END = false;
    // Sends the increase step's trail to the win label instead of the multiplier label.
    bool particleToWinBox = false;
    float ROLLUP_DELAY = 0;
    bool USE_BAD_AND_GAMEOVER_PICKS = false;
    std::string ADVANCE_MULTIPLIER_SOUND;
    float advanceMultiplierSoundDelay = 0;

private:
    /// Waits on its flag, or for its own fixed time when that is above 0.
    Routine waitForRelease(float duration, bool PickingGameMultiplyCreditsModule::* flag);
};

} // namespace casino
