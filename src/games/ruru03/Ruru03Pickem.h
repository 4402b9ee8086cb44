#pragma once

#include "bonus/picking/PickemGameStagesUsingWheelPicks.h"
#include "games/ruru03/Ruru03PickRound.h"

namespace casino {

/// The midway's card shuffle: before each round the cards of the themed rounds light up at random until the card of
/// the round that the spin belongs to is chosen; one of its objects is picked for credits or extra picks, and the
/// others show the round's other values.
class Ruru03Pickem : public PickemGameStagesUsingWheelPicks {
public:
    static void describe(Description<Ruru03Pickem>& type);

    /// The first round whose discriminator the pay table's name holds, or -1.
    static int roundIndexOf(const List<Ruru03PickRound>& rounds, const std::string& paytableName);

    using PickemGameStagesUsingWheelPicks::init;
    void init() override;

    List<Ruru03PickRound> rounds;
    std::string pickemRevealCreditsAudioKey = "pickem_reveal_win";
    std::string pickemRevealExtraPicksAudioKey = "pickem_reveal_other";
    float pickemRevealExtraPicksAudioKeyDelay = 0;
    std::string sparkleTrailLeaveAudioKey = "pickem_multiplier_travel";
    std::string sparkleTrailArriveAudioKey = "pickem_multiplier_arrive";
    std::string bgMusicAudioKey = "bonus_bg";
    std::string bonusSummaryVOAudioKey = "bonus_summary_vo";
    std::string revealNotChosenAudioKey = "reveal_not_chosen";
    float revealNotChosenAudioKeyDelay = 0;
    std::string bonusIntroVOAudioKey = "bonus_intro_vo";
    std::string selectionAudioKey = "pickem_pick_selected";
    std::string pickemRoundSelectedAudioKey = "pickem_round_selected";
    std::string pickemPopulateAudioKey = "pickem_round_selected";
    std::string populateAnimName = "populate";
    std::string stillGrayAnimName = "stillGray";
    std::string revealCreditAnimName = "revealCredit";
    std::string revealCreditGrayAnimName = "revealCreditGray";
    std::string revealBonusPlus1AnimName = "revealMrBig+1";
    std::string revealBonusPlus1GrayAnimName = "revealMrBig+1Gray";
    std::string cardDefaultAnimName = "card_default";
    std::string cardUpAnimName = "card_up";
    std::string cardActiveAnimName = "card_active";
    std::string cardDeactiveAnimName = "card_deactive";
    float delayBeforeRevealingRemainingPicks = 0.5f;
    float delayBeforeInitiatingNextRound = 1.5f;
    float timeBetweenRandomCard = 0.125f;
    float cardActivationDelay = 0.5f;
    float sparkleTrailDelay = 1;
    float sparkleExplosionDelay = 1;
    float populateItemDelay = 0.0625f;
    float rollupAfterCreditDelay = 1;
    float pickemRoundSelectedSoundDelay = 0.5f;
    float beforeBonusSparkleTrailDelay = 0.75f;
    int numberOfCardShuffles = 15;

protected:
    Routine beginPrePickAnimationSequence() override;
    Routine beginPostPickSequence() override;
    Routine revealSinglePickemObject() override;
    void endGame() override;

private:
    void generateSparkleExplosionInstances();
    void deactivateCurrentStage();
    void setRemainingObjectsToStillGrayState();
    Routine shuffleCards();
    Routine activateCurrentStage();
    Routine populatePickemObjects();
    Routine flyExtraPicks();
    Routine rollUpScore();
    Routine revealRemainingObjects();
    void playMapped(const std::string& key, float delay = 0) const;
    void playOnCard(int round, const std::string& state) const;

    List<Ref<SceneObject>> sparkleExplosionInstances;
};

} // namespace casino
