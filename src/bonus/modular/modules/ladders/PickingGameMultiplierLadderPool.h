/*
 * Declares the state and settings of a ladder whose rungs are addressed by position. The label
 * list defines how high the ladder is, and the animation, trail and trail-label lists are read
 * with the same rung index. Those lists may be shorter, in which case the rung goes without that
 * effect.
 */
#pragma once

#include "bonus/modular/PickingGameRevealModule.h"

namespace casino {

class LabelWrapperComponent;
class ParticleTrailController;

/// A ladder of multipliers from the round's pay-table pool: advance picks climb it, increase picks raise every rung
/// to a higher tier, and the game-over pick pays its credits times the rung reached.
class PickingGameMultiplierLadderPool : public PickingGameRevealModule {
public:
    static void describe(Description<PickingGameMultiplierLadderPool>& type);

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;
    bool shouldHandleOutcomeEntry(Shared<ModularChallengeGameOutcomeEntry> pickData) override;
    // Accepts leftovers of every kind, including a null entry, so the override below must cope
    // with one.
    bool needsToExecuteOnRevealLeftover(Shared<ModularChallengeGameOutcomeEntry> pickData) override { return true; }
    Routine executeOnRevealLeftover(Ref<PickingGameBasePickItem> leftover) override;

    // Valid only once the round's outcome is set, as it is read without a check.
    int currentMultiplier() const;

    Routine populateLadderText(int horizontal);
    Routine updateLadderPosition(int verticalIndex);
    Routine increaseLadder(Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> entry);
    Routine advanceLadder(Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> entry);
    Routine awardFinalValue(Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> entry);
    Routine increaseLadderValues(int horizontalIndex);

    // Tier of the pool, raised by increase picks; it applies to all rungs together.
    int currentHorizontalIndex = 0;
    // Rung within the tier, counted from 0. Advance picks keep it at or below lastRung.
    int currentVerticalIndex = 0;
    // Selects the pool in the round's outcome; the label texts and the final multiplier are both
    // looked up with it.
    std::string poolKey;
    std::string REVEAL_INCREASE_ANIM;
    std::string REVEAL_INCREASE_AUDIO = "pickem_special2_pick";
    std::string REVEAL_INCREASE_VO = "pickem_special2_vo_pick";
    std::string REVEAL_ADVANCE_ANIM;
    std::string REVEAL_ADVANCE_AUDIO = "pickem_multiplier_pick";
    std::string REVEAL_ADVANCE_VO = "pickem_multiplier_vo_pick";
    std::string REVEAL_END_ANIM;
    std::string REVEAL_END_AUDIO = "pickem_reveal_bad";
    std::string REVEAL_END_VO = "pickem_reveal_bad_vo";
    std::string REVEAL_INCREASE_GRAY_ANIM;
    std::string REVEAL_ADVANCE_GRAY_ANIM;
    std::string REVEAL_END_GRAY_ANIM;
    float REVEAL_AUDIO_DELAY = 0;
    float REVEAL_AUDIO_VO_DELAY = 0.2f;
    std::string REVEAL_LEFTOVER_AUDIO = "reveal_not_chosen";
    // One label per rung, lowest first. Its length limits the climb, so adding or removing a label
    // changes the highest rung that can be reached.
    List<Ref<LabelWrapperComponent>> ladderMultiplierText;
    // The multiplier replaces {0}, so 5 is shown as 5X.
    std::string ladderMultiplierFormat = "{0}X";
    List<AnimationListController::AnimationInformationList> ladderAdvanceAnimations;
    List<AnimationListController::AnimationInformationList> ladderDisableAnimations;
    List<AnimationListController::AnimationInformationList> ladderIncreaseAnimations;
    // Seconds to wait after each rung's new text; 4 rungs at 0.25 add one second in all.
    float LADDER_INCREASE_STAGGER_DELAY = 0.25f;
    AnimationListController::AnimationInformationList advanceCelebration;
    AnimationListController::AnimationInformationList increaseCelebration;
    // Trail flown from a rung to the win label at the final award; an entry may be null.
    List<Ref<ParticleTrailController>> ladderParticleControllers;
    // Label on the trail of the same index, given the rung's text before the flight.
    List<Ref<LabelWrapperComponent>> ladderParticleTrailLabels;

private:
    // Starts both sounds and returns at once, so the reveal is not held up by them.
    void playRevealSounds(const std::string& audio, const std::string& vo) const;
    /// The top rung, for shifts that would carry the ladder past it.
    int lastRung() const { return ladderMultiplierText.empty() ? 0 : ladderMultiplierText.count() - 1; }
};

} // namespace casino
