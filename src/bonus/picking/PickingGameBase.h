#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/picking/NewPickGameButtonRound.h"
#include "bonus/picking/PickGameButtonDataList.h"
#include "core/Prelude.h"
#include "core/waits/CoroutineRepeater.h"
#include "platform/scene/SceneObject.h"
#include "ui/touch/SkippableWait.h"

#include <optional>

namespace platform {
class Animator;
class Label;
class Panel;
} // namespace platform

namespace casino {

class BaseBonusGameOutcome;
class LabelWrapperComponent;
class PickGameButton;
class PickGameButtonData;
class SceneObjectCacher;
class SkippableWait;

/// All of a picking bonus that does not depend on its kind of outcome. Games derive from PickingGame.
class PickingGameBase : public ChallengeGame {
public:
    static void describe(Description<PickingGameBase>& type);

    struct SparkleTrailParams {
        Ref<SceneObject> startObject;
        Ref<SceneObject> endObject;
        float dur = 0;
        /// How long the trail stays where it has arrived.
        float holdDur = 0;
        bool shouldRotate = false;
    };

    static constexpr const char* DEFAULT_BG_MUSIC_KEY = "bonus_bg";
    static constexpr const char* DEFAULT_INTRO_VO_KEY = "bonus_intro_vo";
    static constexpr const char* DEFAULT_SUMMARY_VO_KEY = "bonus_summary_vo";
    static constexpr const char* DEFAULT_PICK_ME_SOUND_KEY = "pickem_pickme";
    static constexpr const char* DEFAULT_REVEAL_WIN_SOUND_KEY = "pickem_reveal_win";
    static constexpr const char* DEFAULT_REVEAL_WIN_VO_KEY = "pickem_reveal_win_vo";
    static constexpr const char* DEFAULT_REVEAL_BAD_SOUND_KEY = "pickem_reveal_bad";
    static constexpr const char* DEFAULT_REVEAL_BAD_VO_KEY = "pickem_reveal_bad_vo";
    static constexpr const char* DEFAULT_NOT_CHOSEN_SOUND_KEY = "reveal_not_chosen";
    static constexpr const char* DEFAULT_ADVANCE_MULTIPLIER_SOUND_KEY = "pickem_advance_multiplier";
    static constexpr const char* DEFAULT_REACHED_MAX_MULTIPLIER_SOUND_KEY = "pickem_reached_max_multiplier";
    static constexpr const char* DEFAULT_MULTIPLIER_TRAVEL_SOUND_KEY = "pickem_multiplier_travel";
    static constexpr const char* DEFAULT_MULTIPLIER_ARRIVE_SOUND_KEY = "pickem_multiplier_arrive";

    /// Stands for the current stage wherever a round is asked for. A round that does not exist is an empty one.
    static constexpr int CURRENT_ROUND = -1;

    virtual void continueToNextStage(bool keepShowingCurrentStage = false);
    virtual void switchToStage(int changeStageTo, bool keepShowingCurrentStage = false);

    /// Every button's click arrives here. Turning the input off is left to the game's routine.
    void pickemButtonPressed(Ref<SceneObject> buttonObj);

    // The buttons that can still be picked.
    virtual bool isButtonAvailableToSelect(const Ref<SceneObject>& button);
    bool isButtonAvailableToSelect(const Shared<PickGameButtonData>& pick)
    {
        return isButtonAvailableToSelect(pick->button);
    }
    bool isButtonAvailableToSelect(int index, int round = CURRENT_ROUND);
    bool anyButtonsAvailableToSelect() const { return getNumPickMes() > 0; }
    int getNumPickMes(int round = CURRENT_ROUND) const;
    void removeButtonFromSelectableList(Ref<SceneObject> button);
    void removePickGameButtonFromSelectableList(const Ref<PickGameButton>& pick);
    Ref<SceneObject> grabNextButtonAndRemoveIt(int round = CURRENT_ROUND);
    Shared<PickGameButtonData> removeNextPickGameButton(int round = CURRENT_ROUND);
    Shared<PickGameButtonData> getPickGameButtonAndRemoveIt(Ref<SceneObject> button);
    Shared<PickGameButtonData> getRandomPickMe(int round = CURRENT_ROUND) const;

    // The rounds' tables, which hold picked buttons too.
    int getButtonIndex(const Ref<SceneObject>& button, int round = CURRENT_ROUND) const;
    int getButtonLengthInRound(int round = CURRENT_ROUND) const { return tableOf(round).buttonList.count(); }
    Ref<SceneObject> getButtonUsingIndexAndRound(int index, int round = CURRENT_ROUND) const;
    Ref<Animator> getAnimatorUsingIndexAndRound(int index, int round = CURRENT_ROUND) const;
    Shared<PickGameButtonData> getPickGameButton(int index, int round = CURRENT_ROUND) const;
    void updateRevealText(int index, int round, const std::string& newText)
    {
        tableOf(round).setNumberText(newText, index);
    }
    void updateExtraText(int index, int round, const std::string& newText)
    {
        tableOf(round).setExtraText(newText, index);
    }
    void updateMultiplierText(int index, int round, const std::string& newText)
    {
        tableOf(round).setMultiplierText(newText, index);
    }
    void grayOutRevealText(int index, int round = CURRENT_ROUND) { tableOf(round).grayOutText(index); }
    void grayOutEndSprite(int index, int round = CURRENT_ROUND) { tableOf(round).grayOutImage(index); }

    /// The payout grows only when the rollup has ended.
    Routine addCredits(int64_t credits);
    virtual Routine animateScore(int64_t startScore, int64_t endScore);
    virtual Routine animateSparkleTrail(SparkleTrailParams trailParams);
    /// Without a duration it lasts as long as the explosion's animation.
    virtual Routine animateSparkleExplosion(Ref<SceneObject> go, float dur = 0);
    /// Greys out the stage's buttons that were not picked, then reveals one every `dur` seconds.
    virtual Routine finishRevealingPicks(float dur);

    /// Seconds between two invitations to pick.
    float minPickMeTime = 1.5f;
    float maxPickMeTime = 4;
    float revealWaitTime = 0.2f;
    Ref<Label> currentWinAmountText;
    List<Ref<Label>> currentWinAmountTexts = {nullptr};
    /// Rolled up when there is no `currentWinAmountText`.
    Ref<LabelWrapperComponent> currentWinAmountTextWrapper;
    List<Ref<LabelWrapperComponent>> currentWinAmountTextWrappers = {nullptr};
    int64_t currentWinAmount = 0;
    int currentNumPicks = -1;
    Ref<Label> currentNumPicksText;
    int numPicksSoFar = 0;
    Ref<Label> currentMultiplierLabel;
    List<Ref<Label>> currentMultiplierLabels;
    int64_t currentMultiplier = 0;
    /// A template gives either the tables themselves or the rounds of buttons from which they are built.
    List<PickGameButtonDataList> roundButtonList = List<PickGameButtonDataList>(1);
    List<NewPickGameButtonRound> newPickGameButtonRounds = List<NewPickGameButtonRound>(1);
    List<Ref<SceneObject>> stageObjects;
    bool shouldLastPickContinueToNextRound = true;
    bool shouldLastPickEndGame = true;
    /// Both stay inactive, and copies of them are shown.
    Ref<SceneObject> bonusSparkleTrail;
    Ref<SceneObject> bonusSparkleExplosion;
    List<Ref<SceneObject>> jackpotWinEffects;
    bool SHOULD_USE_ALTERNATE_CHALLENGE_OUTCOME = false;

    int currentStage = 0;
    bool inputEnabled = true;
    bool hasGameEnded = false;
    /// How far the buttons still to pick fade while the board takes no tap.
    float busyAlpha = 0.5f;
    /// The state a button plays when it is tapped while the board takes no tap.
    std::string refusedAnimName = "refused";

protected:
    void update() override;

    /// The outcome that the bonus manager holds for this game.
    Shared<BaseBonusGameOutcome> storedOutcome() const;
    /// The same, or nothing when the manager holds none.
    Shared<BaseBonusGameOutcome> storedOutcomeIfAny() const;
    void setUpScreen();
    void convertNewPickGameButtonRounds();
    void initializePickmeButtonList();

    /// Runs after the sparkle pools are made and before the button tables are.
    virtual void derivedInit() {}
    virtual Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) = 0;
    /// One invitation to pick.
    virtual Routine pickMeAnimCallback();
    /// Shows what a button that was not picked would have held.
    virtual void finishRevealingPick(const Shared<PickGameButtonData>& pick) {}

    const Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    /// For each round, the buttons that can still be picked.
    List<List<Ref<SceneObject>>> pickmeButtonList;
    std::optional<CoroutineRepeater> pickMeController;
    std::string pickMeAnimName = "pickme";
    std::string pickMeSoundName;
    /// Empty for no grey-out.
    std::string grayoutAnimName = "button_grayed";
    /// The variants are named "pickme", "pickme2" and so on.
    int numPickMeAnims = 1;
    Shared<SceneObjectCacher> bonusSparkleTrailCacher;
    Shared<SceneObjectCacher> bonusSparkleExplosionCacher;

private:
    int indexOfRound(int round) const { return round == CURRENT_ROUND ? currentStage : round; }
    const PickGameButtonDataList& tableOf(int round) const;
    void resetLabels();
    void makeClickable(const Ref<SceneObject>& button);
    /// A tap made during a reveal is not taken, so the buttons still to pick fade until the board takes one again.
    void showWhetherTapsAreTaken();

    struct BusyFade {
        Ref<SceneObject> button;
        Ref<Panel> panel;
    };
    /// The fades added to buttons, each on the button's own object.
    List<BusyFade> busyFades;
};

} // namespace casino
