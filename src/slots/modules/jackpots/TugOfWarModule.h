#pragma once

#include "platform/math/Vector.h"
#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class BonusGamePresenter;
class ModularChallengeGame;

/// One object pulled along the tug-of-war track, between its place at end A and its place at end B.
struct TugOfWarObject {
    static void describe(Description<TugOfWarObject>& type);

    Ref<SceneObject> movingObject;
    /// Units a second, for a move whose time is -1.
    float movementSpeed = 1.0f;
    float movementTowardATime = -1;
    float movementTowardBTime = -1;
    Vec3 pointA;
    Vec3 pointB;
    AnimationListController::AnimationInformationList startMovingToPointAAnimList;
    AnimationListController::AnimationInformationList startMovingToPointBAnimList;
    AnimationListController::AnimationInformationList endMovingAnimList;
};

/// A bar over the base game on which the server pulls a marker between two ends. Reaching an end wins a jackpot,
/// which plays in place as a challenge game over the reels and is paid into the credits here; then the marker goes
/// back to where it started. A big win of the same spin waits until the jackpot has been paid.
class TugOfWarModule : public SlotModule {
public:
    static void describe(Description<TugOfWarModule>& type);

    static constexpr const char* TUG_OF_WAR_REEVAL_TYPE_NAME = "tug_of_war";

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnBaseGameLoad(const Shared<JSON>& slotGameStartedData) override { return true; }
    Routine executeOnBaseGameLoad(Shared<JSON> slotGameStartedData) override;
    bool needsToExecuteDuringContinueWhenReady() override;
    Routine executeDuringContinueWhenReady() override;
    bool shouldDelayBigWin() override { return !isJackpotAwardDone && hasTugOfWarJackpotReevaluation(); }
    bool needsToTriggerBigWinBeforeSpinEnd() override;
    Routine executeTriggerBigWinBeforeSpinEnd() override;
    bool willHandleBigWinEndDialogs() override { return needsToExecuteDuringContinueWhenReady(); }
    bool isCurrentlySpinBlocking() override { return isHandlingTugOfWar; }

    bool hasTugOfWarJackpotReevaluation();
    Routine moveObjectsToNewSpot(int previousSegment, int newSegment, bool animate);
    Routine animateAndTweenObject(TugOfWarObject object, int previousSegment, int newSegment);

    std::string TUG_OF_WAR_DATA_NAME;
    List<TugOfWarObject> objectsToMove;
    Ref<BonusGamePresenter> challengePresenter;
    Ref<ModularChallengeGame> challengeGame;
    float additionalSpinBlockTimeOnJackpot = 0;
    AnimationListController::AnimationInformationList pointATriggerBarAnimations;
    Ref<SceneObject> pointAMultiplierIcon;
    Ref<SceneObject> pointAMultiplierIconParent;
    AnimationListController::AnimationInformationList pointBTriggerBarAnimations;
    Ref<SceneObject> pointBMultiplierIcon;
    Ref<SceneObject> pointBMultiplierIconParent;
    AnimationListController::AnimationInformationList barIdleAnimations;
    float specificBigWinRollupTime = 0;
    float delayForTugOfWarObjectMoveAfterRollup = 0;

protected:
    /// The local place of a segment on an object's track; a track without two segments has only its end A.
    Vec3 positionOf(const TugOfWarObject& object, int segment) const;
    /// This bar's reevaluations in the spin's outcome, the jackpots alone if asked.
    List<Shared<JSON>> tugOfWarReevaluations(bool jackpotsOnly) const;
    /// Plays one "bonus_game" outcome of a jackpot in place and pays it; whether it was paid.
    Routine playJackpotBonus(Shared<JSON> bonusOutcome, Shared<bool> paid);

    struct Board {
        Ref<ModularChallengeGame> game;
        Ref<BonusGamePresenter> presenter;
    };
    /// A fresh copy of the template's jackpot board, with the presenter that runs it.
    Board copyBoard() const;

    int currentSegment = 0;
    int startingSegment = 0;
    int totalNumSegments = 0;
    bool isJackpotAwardDone = false;
    bool isBigWinShown = false;
    bool isHandlingTugOfWar = false;
};

} // namespace casino
