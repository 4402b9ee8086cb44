#pragma once

#include "bonus/picking/PickingGameBase.h"
#include "bonus/picking/configurable/PickingRound.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class BaseBonusGameOutcome;
class CorePickData;
class LabelWrapperComponent;
class NewBaseBonusGameOutcome;
class PickemOutcome;
class PickingRoundGO;
class PlayingAudio;
class RoundPicks;
class WheelOutcome;
class WheelPick;

/// The picking bonus whose rounds are all data: each round names its outcome, its stage type (what a pick does), its
/// items, and the sounds, animations and effects of its picks. GenericPickemGame fixes the kind of starting outcome.
class GenericPickemGameCore : public PickingGameBase {
public:
    static void describe(Description<GenericPickemGameCore>& type);
    using PlayType = PickemPlayType;

    static constexpr const char* PICKEM_BG_MUSIC_MAPPING_PREFIX = "pickem_bg_music";
    static constexpr const char* PICKEM_INTRO_VO_MAPPING_PREFIX = "pickem_intro_vo";
    static constexpr const char* PICKEM_PICKME_MAPPING_PREFIX = "pickem_pickme";
    static constexpr const char* PICKEM_PICKED_PREFIX = "pickem_pick_selected";
    static constexpr const char* PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX = "pickem_special1_pick";
    static constexpr const char* PICKEM_PICK_SPECIAL_2_MAPPING_PREFIX = "pickem_special2_pick";
    static constexpr const char* PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX = "pickem_special1_vo_pick";
    static constexpr const char* PICKEM_PICK_SPECIAL_2_VO_MAPPING_PREFIX = "pickem_special2_vo_pick";
    static constexpr const char* PICKEM_PICK_CREDITS_MAPPING_PREFIX = "pickem_credits_pick";
    static constexpr const char* PICKEM_PICK_CREDITS_VO_MAPPING_PREFIX = "pickem_credits_vo_pick";
    static constexpr const char* PICKEM_PICK_MULTIPLIER_MAPPING_PREFIX = "pickem_multiplier_pick";
    static constexpr const char* PICKEM_PICK_MULTIPLIER_VO_MAPPING_PREFIX = "pickem_multiplier_vo_pick";
    static constexpr const char* PICKEM_PICK_BAD_MAPPING_PREFIX = "pickem_reveal_bad";
    static constexpr const char* PICKEM_PICK_REVEAL_ADVANCE_MAPPING_PREFIX = "pickem_pick_advance_selected";
    static constexpr const char* PICKEM_PICK_REVEAL_INCREASE_MAPPING_PREFIX = "pickem_pick_increase_selected";
    static constexpr const char* PICKEM_PICK_BAD_VO_MAPPING_PREFIX = "pickem_reveal_bad_vo";
    static constexpr const char* PICKEM_MULTIPLIER_TRAVEL_MAPPING_PREFIX = "pickem_multiplier_travel";
    static constexpr const char* PICKEM_MULTIPLIER_ARRIVE_MAPPING_PREFIX = "pickem_multiplier_arrive";
    static constexpr const char* PICKEM_ADVANCE_MULTIPLIER_PREFIX = "pickem_advance_multiplier";
    static constexpr const char* PICKEM_INCREASE_MULTIPLIER_PREFIX = "pickem_increase_multiplier";
    static constexpr const char* MULTIPLIER_SPARKLE_TRAIL_TRAVEL_MAPPING_PREFIX = "pickem_multiplier_travel";
    static constexpr const char* MULTIPLIER_SPARKLE_TRAIL_ARRIVE_MAPPING_PREFIX = "pickem_multiplier_arrive";
    static constexpr const char* CHANGE_MULTIPLIER_TO_CREDITS_MAPPING_PREFIX = "pickem_multiplier_to_credits";

    void init() override;
    /// A first round that names its outcome has nothing to reveal when the spin holds no outcome of that name.
    bool hasNothingToPlay() const override;
    std::string getRollupSound() override;
    std::string getRollupTermSound() override;

    // Set-up of the game, its rounds and its buttons.
    void initPickingRounds();
    void initButtons();
    void determineOutcomeType(const std::string& outcomeName);
    void initStage(const std::string& outcomeName = {});
    const PickingRound* getPickingRound(int round = CURRENT_ROUND) const;
    void continueToNextStage(bool keepShowingCurrentStage = false) override;

    // The current round's entries (the player's picks) and reveals (what the other items held).
    virtual bool hasMorePicksThisGame() const;
    int getNumEntries() const;
    Shared<CorePickData> getNextEntry();
    Shared<CorePickData> getNthEntry(int index) const;
    int getNumReveals() const;
    Shared<CorePickData> getNextReveal();
    Shared<CorePickData> getNthReveal(int index) const;

    Routine revealRemainingPicks();
    /// The picked entry's number of picks for the next round, from the end of the bonus it names; 0 if none.
    static int getNumPicksFromPickData(const CorePickData& cpd);
    /// The win of a wheel pick that equals all its other wins together; 0 when none does.
    static int64_t findCollectAllAmount(const WheelPick& currentPickem);
    static bool isCollectAll(const WheelPick& currentPickem, int index);
    Routine animateScore(int64_t startScore, int64_t endScore) override;

    // Scene sounds and animations.
    void playSceneSounds(PlayType playType);
    void playMatchedSceneSounds(const std::string& matchString);
    Routine playSceneAnimations(PlayType playType, int64_t optionalParameter);
    Routine playSceneAnimations(List<AnimationDefinition> animationList, PlayType playType, int64_t optionalParameter);
    Routine playSceneAnimation(AnimationDefinition animationDef);
    bool checkAnimDefRules(const AnimationDefinition& animDef) const;

    // Sound keys by round.
    static std::string addNumberAsSoundKeyPostfix(const std::string& prefix, int number);
    static std::string addNumberAsSecondarySoundKeyPostfix(const std::string& srcString, int number);
    std::string getSoundMappingByRound(const std::string& prefix, int roundOverride = CURRENT_ROUND) const;
    std::string getSoundMappingByRoundDefaultTo0(const std::string& prefix, int roundOverride = CURRENT_ROUND) const;
    std::string getSoundMappingByRoundAndIndex(
        const std::string& prefix, int roundOverride, int mappingIndexNumber) const;
    void playPickemPickedSound();
    void playNotChosenAudio(bool doSkipCheck, int round);

    // Messages, glows and fades.
    void setMessagingToPickItem();
    void setMessagingToValueIncreased();
    void setMessagingToGameOver();
    void showPickemGlows(bool shouldGlow);
    void showPickemGlowShadow(const Shared<PickGameButtonData>& pgbd, bool shouldShowShadow);
    void fadeOutRemainingPicks();
    void fadeOutRemainingPicksWithMultipleAnimationNames();
    void addNewFadeObject(const Shared<PickGameButtonData>& pick, const std::string& animationName);

    // Reveal effects.
    Routine doSparkleTrail(Ref<SceneObject> startPos, Ref<SceneObject> endPos, bool ignoreZValue, int soundPostfix,
        std::optional<RevealDefinition> overrideRevealEffect);
    Routine waitAfterSparkleEffects();
    Routine doPostSparkleTrailEffects(Ref<Animator> pickAnimator);
    void stopRevealEffects();
    Routine revealPickedCredits(Shared<PickGameButtonData> pick, int64_t credits);
    void revealUnpickedCredits(const Shared<PickGameButtonData>& pick, int64_t credits);
    Routine revealPickedMultiplier(
        Shared<PickGameButtonData> pick, std::string locKey, int64_t multiplier, int64_t credits);
    void revealUnpickedMultiplier(
        const Shared<PickGameButtonData>& pick, const std::string& locKey, int64_t multiplier);
    Routine revealPickedSpecial1(Shared<PickGameButtonData> pick, int64_t credits);
    void revealUnpickedSpecial1(const Shared<PickGameButtonData>& pick, int64_t credits);
    Routine revealPickedBadEnd(Shared<PickGameButtonData> pick, int64_t credits);
    void revealUnpickedBadEnd(const Shared<PickGameButtonData>& pick, int64_t credits);

    // Run-time state.
    BonusOutcomeTypeEnum outcomeType = BonusOutcomeTypeEnum::Undefined;
    Shared<NewBaseBonusGameOutcome> newOutcomeType;
    Shared<RoundPicks> roundPicks;
    Shared<CorePickData> pickData;
    int64_t jackpotCredits = 0;
    int numberOfBadsPicked = 0;
    int currentPickIndex = -1;
    int previousPickIndex = -1;
    std::string defaultPickmeAnimName;
    Ref<PlayingAudio> jackpotAdvanceRollupLoopSound;
    bool canPlayJackpotAdvancingRollupLoopSounds = false;
    Shared<PickemOutcome> pickemOutcome;
    Shared<WheelOutcome> wheelOutcome;
    List<FadeAnimationDefinition> picksToFade;
    int numFound = 0;
    int64_t collectAllCreditTotal = 0;
    bool wonAllCredits = false;
    List<Shared<CorePickData>> remainingReveals;
    bool revealingCredits = false;
    int64_t wonCredits = 0;

    // Set on the template; the per-round tables can instead be built from the rounds.
    List<Ref<Label>> jackpotLabels;
    List<Ref<LabelWrapperComponent>> jackpotLabelWrappers;
    List<Ref<Label>> messagingLabels;
    std::string PICK_ITEM_LOCALIZATION_KEY;
    std::string VALUE_INCREASED_LOCALIZATION_KEY;
    std::string GAME_OVER_LOCALIZATION_KEY;
    bool SHOULD_CAPITALIZE_LOCALIZATIONS = false;
    bool ALWAYS_REVEAL_PICKS_ON_GAME_END = true;
    bool FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS = false;
    float waitToEnableInputDur = 0;
    List<Ref<PickingRoundGO>> pickingRoundGos;
    List<PickingRound> pickingRounds;
    List<int> numPickMeAnimsByRound;
    List<PickButtonTemplateDefinition> buttonDefinitions;
    List<RoundSceneObjects> objectsToActivateOrDeactivateByRound;
    List<PickemStageType> PICKEM_STAGE_TYPES;
    List<PickItemStartBehavior> pickItemStartBehaviorByRound;
    List<RevealDelaysDefintion> revealDelaysByRound;
    List<SparkleTrailDefinition> sparkleTrailDefinitionsByRound;
    List<PostSparkleTrailEffectsDefinition> postSparkleTrailEffectsByRound;
    List<RevealDefinition> revealEffectDefinitionsByRound;
    List<LabelsToLocalize2> labelsToLocalizeByRound;
    List<WingInformation> wingsByRound;
    List<RemainingPicksRevealBehavior> remainingPicksRevealBehaviorByRound;
    List<float> postRevealAnimationWaitOverrideByRound;
    List<RoundAnimationNames> animationNamesByRound;
    List<FightRoundDefinition> fightDefinitionsByRound;
    List<MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition> multiplierAdvanceOrIncreaseWithCreditsOnEndDefinitions;
    List<PickSoundOverrides> soundOverridesByRound;
    List<SoundDelaysDefinition> soundDelaysByRound;
    List<AnimationDefinitions> animationDefinitionsByRound;
    List<SoundDefinitions> soundDefinitionsByRound;
    List<FindDefinition> findDefinitionByRound;
    std::string REVEAL_SOUND_NAME_PREFIX = "reveal_not_chosen";
    std::string ROLLUP_SOUND_PREFIX = "rollup_bonus_loop";
    std::string ROLLUP_TERM_SOUND_PREFIX = "rollup_bonus_end";

protected:
    /// The outcome that the game was started with, until a round reads one by name.
    virtual Shared<BaseBonusGameOutcome> startingOutcome() const = 0;
    virtual void clearStartingOutcome() = 0;
    /// The base initialisation with the starting outcome.
    virtual void initWithStartingOutcome() = 0;

    Routine pickemButtonPressedCoroutine(Ref<SceneObject> pickButton) override;
    Routine waitToEnableInput();
    void initializePickItemBehavior(const PickItemStartBehavior& behavior);
    Routine floatPickItemLoop(Ref<SceneObject> item, PickItemStartBehavior behavior);

    // Stage types 0 and 7.
    Routine creditsWithJackpotAdvanceAndBadEndButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void creditsWithJackpotAdvanceAndBadEndRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    Routine creditsWithAdvanceAndBadEndButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void creditsWithAdvanceAndBadEndRevealRemainingPick(const Shared<PickGameButtonData>& pick);

    // The other stage types.
    Routine singlePickCreditsOrMultiplierButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void singlePickCreditsOrMultiplierRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    Routine creditsOrFightWithLoseOrMultiplierButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void creditsOrFightWithLoseOrMultiplierRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    virtual Routine singlePickAdvanceButtonPressedCoroutine(Ref<SceneObject> pickButton);
    virtual void singlePickAdvanceRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    virtual Routine creditsOrAdvanceOrJackpotEndButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void creditsOrAdvanceOrJackpotEndRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    virtual Routine retreatOrEndButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void retreatOrEndRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    Routine multiplierAdvanceOrIncreaseCreditsOnEndCoroutine(Ref<SceneObject> pickButton);
    void multiplierAdvanceOrIncreaseCreditsOnEndRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    Routine findToAdvanceWithCreditsAndBadEndButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void findToAdvanceWithCreditsAndBadEndRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    Routine pickNumPicksButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void pickNumPicksRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    Routine creditsAndMultipliersButtonPressedCoroutine(Ref<SceneObject> pickButton);
    void creditsAndMultipliersRevealRemainingPick(const Shared<PickGameButtonData>& pick);
    virtual Routine singlePickAdvanceWithCreditsOrCollectAllOrBadEnd(Ref<SceneObject> pickButton);
    virtual void singlePickAdvanceWithCreditsOrCollectAllOrBadEndRevealRemainingPick(
        const Shared<PickGameButtonData>& pick);
    // The multiplier ladder's cells.
    Routine activateCurrentMultiplierCell(bool deactivatePrevious);
    Routine playCellBurstAnimation(
        MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition def, MultiplierCell cell, float delay);
    Routine increaseMultiplierCellValue(int index);
    Routine playIncreaseAnimation();
    Routine playMultiplierAdvanceRevealCelebrationDealy(
        MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition multAdvanceDef);
    Routine playMultiplierIncreaseRevealCelebrationDealy(
        MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition multAdvanceDef);

    // The fight of stage type 2.
    void doPreFightAnimations();
    Routine doFightAnimations(FightLocation fightLocDef, bool isGameOver);
    void updateMultiplierLabel();
    virtual void hackOutcomeForTesting() {}
    virtual Routine doSpecialFightSequence(Ref<SceneObject> buttonObject, bool isGameOver);
    virtual void resetFighter();
    /// Called as the fighter sets off from the picked item towards its first fight location.
    virtual void doSpecialOnFighterBeforeTween(Ref<SceneObject> fighterParent, Ref<SceneObject> location) {}

    // What the stage types share with the games that replace one of them.
    template <typename T>
    const T* roundEntry(const List<T>& table, int round = CURRENT_ROUND) const
    {
        const int index = round == CURRENT_ROUND ? currentStage : round;
        return index >= 0 && table.hasIndex(index) ? &table[index] : nullptr;
    }
    template <typename T>
    T* roundEntry(List<T>& table, int round = CURRENT_ROUND)
    {
        return const_cast<T*>(std::as_const(*this).roundEntry(table, round));
    }
    /// A copy of the round's entry, which a routine keeps across its waits, or the record's defaults.
    template <typename T>
    T roundRecord(const List<T>& table) const
    {
        const T* entry = roundEntry(table);
        return entry ? *entry : T{};
    }
    /// The shared first steps of a pick: input off, the button out of play, and the next entry.
    Shared<PickGameButtonData> takePick(const Ref<SceneObject>& pickButton, bool readEntry = true);
    /// Shows a state at once, when the animator and the name are both there.
    static void playState(const Ref<Animator>& animator, const std::string& state);
    void playRevealSound(const std::string& prefix, float delay, const std::string& overrideKey = {});
    Routine waitForState(Ref<Animator> animator);

private:
    PickemStageType stageType() const;
    Ref<PickingRoundGO> roundComponent() const;
    void revealRemainingPick(const Shared<PickGameButtonData>& pick);
    void setUpMultiplierLadder();
    MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* currentLadder();
    /// The object of the round's fighter and of its first fight location, when the round has both.
    const FightRoundDefinition* fightDefinition() const;
    void armSoundRules();
    void writeMessage(const std::string& key);
    Routine waitAfterReveal(Ref<Animator> animator);
    Routine endTheGame();

    /// The bonus is paid once, however many routines see that it has ended.
    bool hasCalledGameEnded = false;
};

} // namespace casino
