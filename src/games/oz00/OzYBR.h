/*
 * Declares a bonus played in rounds, in which clicked pieces are gathered, revealed and counted
 * towards a goal taken from a list. A click enters through pieceClicked, while work that has to
 * wait, such as revealing, rolling credits or lengthening the road, is declared as a Routine. The
 * routines and the plain methods share the object's members, so the round number, the picked and
 * unrevealed lists and the touch flag carry the state from one step to the next.
 */
#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class OzYBRPiece;
class SkippableWait;
class ThresholdLadderOutcome;
class ThresholdLadderRound;
class VisualEffectComponent;

/// The yellow brick road: in each round the player picks emeralds whose values count towards the round's target, and
/// reaching it lays the next stretch of road up to the next rung. The highest rung reached is paid.
class OzYBR : public ChallengeGame {
public:
    static void describe(Description<OzYBR>& type);

    static constexpr const char* TITLE_ONE_PICK_LEFT = "select_one_more";
    // Unlike the title for a single pick, this one has a {0} slot, so it needs a value put in
    // before it is shown.
    static constexpr const char* TITLE_X_PICK_LEFT = "select_{0}_emeralds";
    static constexpr const char* X_TO_GO = "{0}_to_go";
    static constexpr const char* GOAL_ACHIEVED = "goal_achieved";
    static constexpr const char* GRAYSCALE_EMERALD = "emerald_gray_m";
    static constexpr const char* REGULAR_EMERALD = "emerald_color_m";
    static constexpr int SCALE_TO_FIT_HEIGHT = 62;
    static constexpr int64_t SCALE_TO_FIT_AMOUNT_LIMIT = 100000;
    static constexpr float TIME_BETWEEN_REVEALS = 0.125f;
    static constexpr float TIME_AFTER_ROUND_END = 1.0f;
    static constexpr float TIME_AFTER_GAME_END = 1.0f;
    static constexpr float SECOND_BRICK_SOUND_DELAY = 0.7f;
    static constexpr float TIME_TO_EXTEND_ROAD = 1.0f;
    static constexpr float LEVEL_VO_DELAY = 0.6f;
    static constexpr float REVEAL_PIECE_WAIT = 0.5f;
    static constexpr float REVEAL_ROLLUP_TIME = 2.0f;
    static constexpr const char* LADDER_KEY = "oz_ybr_bonus";
    static constexpr const char* ROUND_VOICES[] = {"qxbestfriendsanybodyeverhad", "zvnotbrightbendnailmaybeslipoff",
        "tmsomemostlylionstigersbears", "clsomebodypulledmytail", "wzcomeforeward"};
    // The gaps between these heights are 202, 204, 215 and 180, so a height has to be looked up
    // and can't be computed from a fixed step.
    static constexpr float goalY[] = {-335, -133, 71, 286, 466};
    // Runs from 0 to 1 with one entry more than goalY, as it includes the empty start. The steps
    // are uneven too: 0.2 at first, 0.25 in the middle and 0.1 at the end.
    static constexpr float roadFill[] = {0, 0.2f, 0.4f, 0.65f, 0.9f, 1.0f};

    void init() override;
    bool hasNothingToPlay() const override;
    void startGame() override;

    void pieceClicked(const Ref<SceneObject>& go);
    void startNextRound();
    void resetPieces();
    void updateCreditsRoll(int64_t value);

    // Taken by value because a coroutine keeps its own copy in its frame; a reference parameter
    // could dangle after the first wait.
    Routine pieceClickedDelay(Ref<SceneObject> go);
    Routine revealRoundResults();
    Routine revealPiece(Ref<OzYBRPiece> piece, int64_t pick, bool isFinished);
    Routine rollCredits(int64_t addAmount);
    Routine extendYBR(int roundNo);
    Routine showFinalResults();

    Shared<ThresholdLadderOutcome> _ladderOutcome;
    Shared<ThresholdLadderRound> _round;
    // -1 lies before the first valid index, so the first step up lands on 0.
    int _roundNo = -1;
    List<int> _goals;
    List<int64_t> _prizes;
    int64_t _goalAchieved = 0;
    int64_t _lastRollupValue = 0;
    bool _didReachGoal = false;
    bool _isWaitingForTouch = true;
    int _picksRemaining = 0;
    List<Ref<OzYBRPiece>> _pickedPieces;
    List<Ref<OzYBRPiece>> _unrevealedPieces;
    Ref<OzYBRPiece> _revealingPiece;
    int lastPieceNumber = 0;
    float _pieceSheenTimer = 0;

protected:
    void update() override;

private:
    int targetOfRound() const;
    void setMessage(const std::string& text);
    void setLabelDepth(float z);
    void sheen(const Ref<OzYBRPiece>& piece);

    Ref<Label> messageLabel;
    List<Ref<OzYBRPiece>> pieces;
    List<Ref<Label>> prizeLabels;
    List<Ref<VisualEffectComponent>> prizeSparkleEffects;
    Ref<SceneObject> goalParent;
    Ref<Label> goalAchievedLabel;
    Ref<Label> goalAmountLabel;
    Ref<Label> goalAmountLadderLabel;
    Ref<Sprite> road;
    Ref<VisualEffectComponent> roadSparkles;
    Ref<SceneObject> pieceSheenTemplate;
    float pieceSheenDelay = 5.0f;
    Shared<SkippableWait> revealWait;
    /// Each emerald's size in the template, which a picked one's fade changes.
    List<Vec3> iconScales;
};

} // namespace casino
