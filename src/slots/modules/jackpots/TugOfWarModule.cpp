/*
 * Moves objects along a bar of segments between end A and end B as the server's reevaluations tell
 * it, and plays a bonus board when one of them carries a jackpot. Loading a game places the
 * objects without animation. After a spin, executeDuringContinueWhenReady adds up and animates the
 * moves, has playJackpotBonus pay the jackpots into the player's credits and the spin's win, and
 * then returns the bar to its starting segment. currentSegment and totalNumSegments tie these
 * steps together, while isJackpotAwardDone and isBigWinShown hold for one spin until
 * executeOnPreSpin clears them.
 */
#include "slots/modules/jackpots/TugOfWarModule.h"

#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "core/Common.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(TugOfWarModule, SlotModule);

// movementSpeed counts only in a direction whose time is -1, as animateAndTweenObject chooses
// between the two.
void TugOfWarObject::describe(Description<TugOfWarObject>& type)
{
    type.field("movingObject", &TugOfWarObject::movingObject)
        .field("movementSpeed", &TugOfWarObject::movementSpeed)
        .field("movementTowardATime", &TugOfWarObject::movementTowardATime)
        .field("movementTowardBTime", &TugOfWarObject::movementTowardBTime)
        .field("pointA", &TugOfWarObject::pointA)
        .field("pointB", &TugOfWarObject::pointB)
        .field("startMovingToPointAAnimList", &TugOfWarObject::startMovingToPointAAnimList)
        .field("startMovingToPointBAnimList", &TugOfWarObject::startMovingToPointBAnimList)
        .field("endMovingAnimList", &TugOfWarObject::endMovingAnimList);
}

void TugOfWarModule::describe(Description<TugOfWarModule>& type)
{
    using Module = TugOfWarModule;
    type.field("TUG_OF_WAR_DATA_NAME", &Module::TUG_OF_WAR_DATA_NAME)
        .field("objectsToMove", &Module::objectsToMove)
        .field("challengePresenter", &Module::challengePresenter)
        .field("challengeGame", &Module::challengeGame)
        .field("additionalSpinBlockTimeOnJackpot", &Module::additionalSpinBlockTimeOnJackpot)
        .field("pointATriggerBarAnimations", &Module::pointATriggerBarAnimations)
        .field("pointAMultiplierIcon", &Module::pointAMultiplierIcon)
        .field("pointAMultiplierIconParent", &Module::pointAMultiplierIconParent)
        .field("pointBTriggerBarAnimations", &Module::pointBTriggerBarAnimations)
        .field("pointBMultiplierIcon", &Module::pointBMultiplierIcon)
        .field("pointBMultiplierIconParent", &Module::pointBMultiplierIconParent)
        .field("barIdleAnimations", &Module::barIdleAnimations)
        .field("specificBigWinRollupTime", &Module::specificBigWinRollupTime)
        .field("delayForTugOfWarObjectMoveAfterRollup", &Module::delayForTugOfWarObjectMoveAfterRollup);
}

Routine TugOfWarModule::executeOnPreSpin()
{
    // Left set, the first flag would keep the next spin's moves and jackpots from being handled,
    // and the second would keep its big win from being forced.
    isJackpotAwardDone = false;
    isBigWinShown = false;
    co_return;
}

Routine TugOfWarModule::executeOnBaseGameLoad(Shared<JSON> slotGameStartedData)
{
    const std::optional<List<Shared<JSON>>> exports =
        slotGameStartedData ? slotGameStartedData->getJsonArray("modifier_exports", true) : std::nullopt;
    // A null slotGameStartedData and an absent section both end up here, and the segments keep
    // their values.
    if (!exports) {
        logError("Couldn't find \"modifier_exports\" section in slotGameStartedData, so nothing to load!");
        co_return;
    }
    bool isFound = false;
    for (const Shared<JSON>& entry : *exports) {
        // An empty TUG_OF_WAR_DATA_NAME matches no entry, so it ends in the error after the loop.
        if (!entry || TUG_OF_WAR_DATA_NAME.empty() || !entry->hasKey(TUG_OF_WAR_DATA_NAME))
            continue;
        isFound = true;
        const Shared<JSON> bar = entry->getJSON(TUG_OF_WAR_DATA_NAME);
        // The segment counts are stored before the move, because positionOf divides by
        // totalNumSegments - 1. A bar that can't be read counts as 0 throughout.
        currentSegment = bar ? bar->getInt("current_segment") : 0;
        startingSegment = bar ? bar->getInt("starting_segment") : 0;
        totalNumSegments = bar ? bar->getInt("num_segments") : 0;
        // The move is given as starting from 0, so a bar that stands at segment 0 moves nothing
        // and the objects stay where the scene has them.
        co_yield StartCoroutine(moveObjectsToNewSpot(0, currentSegment, false));
    }
    if (!isFound) {
        logError(
            "Unable to find: TUG_OF_WAR_DATA_NAME = " + TUG_OF_WAR_DATA_NAME + " in \"modifier_exports\" section!");
    }
}

// An entry belongs to this bar only if both its type and its name match, so bars with different
// names can share one outcome. The jackpots among them are those that carry "outcomes". Without a
// game or an outcome the list is empty, which lets the needsTo checks call this before there is a
// result.
List<Shared<JSON>> TugOfWarModule::tugOfWarReevaluations(bool jackpotsOnly) const
{
    List<Shared<JSON>> found;
    if (TUG_OF_WAR_DATA_NAME.empty() || !reelGame || !reelGame->outcome)
        return found;
    for (const Shared<JSON>& reevaluation : reelGame->outcome->getArrayReevaluations()) {
        if (!reevaluation || reevaluation->getString("type", "") != TUG_OF_WAR_REEVAL_TYPE_NAME
            || reevaluation->getString("name", "") != TUG_OF_WAR_DATA_NAME)
            continue;
        if (!jackpotsOnly || reevaluation->hasKey("outcomes"))
            found.push_back(reevaluation);
    }
    return found;
}

bool TugOfWarModule::hasTugOfWarJackpotReevaluation()
{
    return !tugOfWarReevaluations(true).empty();
}

bool TugOfWarModule::needsToExecuteDuringContinueWhenReady()
{
    // isHandlingTugOfWar keeps a second run from starting while the first still waits on its
    // animations, and isJackpotAwardDone keeps a paid jackpot from being paid again in the same
    // spin.
    return !isHandlingTugOfWar && !isJackpotAwardDone && !tugOfWarReevaluations(false).empty();
}

bool TugOfWarModule::needsToTriggerBigWinBeforeSpinEnd()
{
    return !shouldDelayBigWin() && !isBigWinShown && hasTugOfWarJackpotReevaluation();
}

Routine TugOfWarModule::executeDuringContinueWhenReady()
{
    isHandlingTugOfWar = true;
    const int oldSegment = currentSegment;
    int moved = 0;
    // The moves are added up, since one outcome can hold several: 3 to 4 and 4 to 6 give 1 + 2 =
    // 3. An entry without "current_segment" adds nothing.
    for (const Shared<JSON>& reevaluation : tugOfWarReevaluations(false)) {
        if (reevaluation->hasKey("current_segment"))
            moved += reevaluation->getInt("current_segment") - reevaluation->getInt("previous_segment");
    }
    // Keeps the result on the bar: with 7 segments, 5 + 3 gives 8, cut to 6, and 1 - 3 gives -2,
    // raised to 0. The lower bound is applied last, so a bar without segments yields 0 and not -1.
    currentSegment = std::max(std::min(currentSegment + moved, totalNumSegments - 1), 0);
    if (currentSegment != oldSegment)
        co_yield StartCoroutine(moveObjectsToNewSpot(oldSegment, currentSegment, true));

    // A jackpot is played even when the marker was already standing at its end, or its pay and the held-back big
    // win would be lost.
    bool isAwarded = false;
    for (const Shared<JSON>& jackpot : tugOfWarReevaluations(true)) {
        // Only segment 0 counts as end A; at any other segment the animations and the icon of end
        // B are used.
        const bool isAtA = currentSegment == 0;
        const auto& triggerAnimations = isAtA ? pointATriggerBarAnimations : pointBTriggerBarAnimations;
        if (triggerAnimations.Count() > 0)
            co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(triggerAnimations));
        if (const Ref<SceneObject> holder = isAtA ? pointAMultiplierIconParent : pointBMultiplierIconParent)
            CommonSceneObject::setLayerRecursively(holder, Layers::LayerID::ID_SLOT_OVERLAY);

        for (const Shared<JSON>& entry : jackpot->getJsonArray("outcomes")) {
            if (!entry || entry->getString("outcome_type", "") != "bonus_game")
                continue;
            // The routine has no return value to hand back, so playJackpotBonus reports through
            // this shared flag. It stays false when there is no challengeGame, and one paid bonus
            // is enough to mark the award as done.
            const Shared<bool> paid = makeShared<bool>(false);
            co_yield StartCoroutine(playJackpotBonus(entry, paid));
            isAwarded = isAwarded || *paid;
        }

        // Both holders are hidden, so it doesn't matter which end was shown.
        for (const Ref<SceneObject>& holder : {pointAMultiplierIconParent, pointBMultiplierIconParent}) {
            if (holder)
                CommonSceneObject::setLayerRecursively(holder, Layers::LayerID::ID_HIDDEN);
        }
        for (const Ref<SceneObject>& icon : {pointAMultiplierIcon, pointBMultiplierIcon}) {
            if (icon)
                icon->setActive(true);
        }
        if (barIdleAnimations.Count() > 0)
            co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(barIdleAnimations));
        // From where the marker stands, so that a start at end A still takes the objects back there.
        co_yield StartCoroutine(moveObjectsToNewSpot(currentSegment, startingSegment, false));
    }

    isJackpotAwardDone = isAwarded;
    // Only a paid jackpot holds the spin longer, and a time of 0 adds no wait.
    if (isJackpotAwardDone && additionalSpinBlockTimeOnJackpot != 0)
        co_yield RuxoWaitForSeconds(additionalSpinBlockTimeOnJackpot);
    // Comes after the jackpots and the extra wait, so that the dialogs open once everything has
    // been played and paid.
    if (const Held<SlotBaseGame> baseGame = SlotBaseGame::instance(); baseGame && baseGame->needsToShowBigWinEndDialogs)
        baseGame->showBigWinEndDialogs();
    isHandlingTugOfWar = false;
}

Routine TugOfWarModule::playJackpotBonus(Shared<JSON> bonusOutcome, Shared<bool> paid)
{
    if (!challengeGame) {
        logError("TugOfWarModule: challengeGame was null!");
        co_return;
    }
    const auto slotOutcome = makeShared<SlotOutcome>(bonusOutcome);
    const auto rounds = makeShared<NewBaseBonusGameOutcome>(slotOutcome, true);
    const auto outcome = makeShared<ModularChallengeGameOutcome>(rounds);
    // A board keeps whatever its last game revealed on it, so each jackpot plays on a fresh copy of the one in the
    // template, which stays hidden as the pattern, and the copy goes once it is paid.
    const Board board = copyBoard();
    if (board.presenter) {
        board.presenter->sceneObject()->setActive(true);
        BonusGamePresenter::setInstance(board.presenter);
        board.presenter->init();
    }
    // The result is handed over for round 0 before init, so that the game has it when it starts.
    auto list = makeShared<ModularChallengeGame::Outcomes>();
    list->push_back(outcome);
    board.game->addVariantOutcomeOverrideListForRound(0, list);
    board.game->init();
    board.game->sceneObject()->setActive(true);
    // The presenter reports the end of the game, and finalPayout is read soon after, so the
    // routine must not go on earlier.
    while (board.presenter && board.presenter->isGameActive)
        co_yield nextFrame;

    board.game->reset();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const int64_t payout = manager->finalPayout;
    SlotsPlayer::instance()->credits->add(payout, "tug_of_war bonus payout", false, true);
    // Cleared once it is credited, so that the next jackpot doesn't find this amount there.
    manager->finalPayout = 0;
    *paid = true;
    destroy(board.game->sceneObject());
    // The spin's win shows the jackpot too, and the held-back big win weighs and rolls up both.
    if (reelGame) {
        // The old total is where the rollup starts: with 500 already won and a payout of 2000, the
        // running value becomes 2500 and the panel counts from 500 to 2500. The running value is
        // raised even without a panel, because executeTriggerBigWinBeforeSpinEnd passes it on as
        // the size of the big win.
        const int64_t shown = reelGame->runningPayoutRollupValue;
        reelGame->runningPayoutRollupValue += payout;
        if (const Held<SpinPanel> panel = SpinPanel::instance(); panel && panel->winningsAmountLabel) {
            ReelGame::retireGoodLuck(panel->messageLabel, payout);
            co_yield StartCoroutine(SlotUtils::rollup(
                shown, shown + payout, panel->winningsAmountLabel, true, 0, true, false, {}, {}, true));
        }
    }
}

// Puts the copy beside the pattern, under the same parent, and works out which presenter goes with
// it. challengeGame is used without a test, so the caller has to check it first, as
// playJackpotBonus does.
TugOfWarModule::Board TugOfWarModule::copyBoard() const
{
    const Ref<SceneObject> pattern = challengeGame->sceneObject();
    const Ref<SceneObject> copy = instantiate(pattern, pattern->transform()->parent());
    Board board{.game = copy->component<ModularChallengeGame>(), .presenter = challengePresenter};
    if (!challengePresenter)
        return board;
    // A presenter inside the board is copied with it; one elsewhere presents every copy.
    std::string below;
    // Climbs from the presenter towards the root and collects names into a path that can be looked
    // up in the copy. For a presenter at Panel/Screen under the pattern, the path grows from
    // Screen to Panel/Screen before the pattern is met. An empty path means that the presenter
    // sits on the board's own object. If the climb never meets the pattern, challengePresenter
    // itself is kept.
    for (Ref<SceneObject> at = challengePresenter->sceneObject(); at; at = at->parent()) {
        if (at == pattern) {
            const Ref<SceneObject> presenterObject = below.empty() ? copy : copy->find(below);
            board.presenter = presenterObject ? presenterObject->component<BonusGamePresenter>() : nullptr;
            break;
        }
        below = below.empty() ? at->name() : at->name() + "/" + below;
    }
    return board;
}

Routine TugOfWarModule::executeTriggerBigWinBeforeSpinEnd()
{
    // Set before the first wait, so that needsToTriggerBigWinBeforeSpinEnd already answers no
    // while the big win plays.
    isBigWinShown = true;
    const Ref<ReelGame> game = ReelGame::activeGame();
    if (game)
        co_yield StartCoroutine(game->forceTriggerBigWin(game->runningPayoutRollupValue, specificBigWinRollupTime));
}

// Spreads the segments evenly from pointA at 0 to pointB at the last: with 5 segments, segment 1
// lies 1 / 4 of the way along and segment 4 at pointB. Fewer than 2 segments leave nothing to
// divide by, so pointA stands in. Both callers use the result as a local position.
Vec3 TugOfWarModule::positionOf(const TugOfWarObject& object, int segment) const
{
    if (totalNumSegments < 2)
        return object.pointA;
    return object.pointA + (object.pointB - object.pointA) * (float(segment) / float(totalNumSegments - 1));
}

// Animated objects all move at the same time, and the routine ends when the slowest is done. With
// animate, the caller has already updated currentSegment; without it, this method does so itself,
// even when the segments are equal and nothing moves.
Routine TugOfWarModule::moveObjectsToNewSpot(int previousSegment, int newSegment, bool animate)
{
    List<Shared<RuxoCoroutine>> running;
    if (previousSegment != newSegment) {
        for (const TugOfWarObject& object : objectsToMove) {
            if (animate)
                running.push_back(StartCoroutine(animateAndTweenObject(object, previousSegment, newSegment)));
            else if (object.movingObject)
                object.movingObject->transform()->setLocalPosition(positionOf(object, newSegment));
        }
    }
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(running));
    if (!animate)
        currentSegment = newSegment;
}

// The object is taken by value, so the routine doesn't depend on the list's element across its
// waits.
Routine TugOfWarModule::animateAndTweenObject(TugOfWarObject object, int previousSegment, int newSegment)
{
    // The extra delay applies only when the outcome has sub-outcomes, and it comes before the
    // start animations.
    if (delayForTugOfWarObjectMoveAfterRollup > 0 && reelGame && reelGame->outcome
        && reelGame->outcome->hasSubOutcomes())
        co_yield RuxoWaitForSeconds(delayForTugOfWarObjectMoveAfterRollup);
    // Segment 0 lies at A, so a falling number leads there: 4 to 2 takes the time and animations
    // for A, 2 to 4 those for B.
    const bool isTowardA = newSegment < previousSegment;
    const float time = isTowardA ? object.movementTowardATime : object.movementTowardBTime;
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(
        isTowardA ? object.startMovingToPointAAnimList : object.startMovingToPointBAnimList));
    if (object.movingObject) {
        TweenOptions options{.ease = Ease::Linear, .local = true};
        // A time of -1 stands for no fixed duration: the tween then runs at movementSpeed and a
        // longer way takes longer. Any other value is the duration, however many segments are
        // crossed.
        if (time != -1)
            options.time = time;
        else
            options.speed = object.movementSpeed;
        co_yield RuxoTweenYieldInstruction(
            Tween::moveTo(object.movingObject, positionOf(object, newSegment), std::move(options)));
    }
    // Runs without a movingObject too, so an entry may consist of animations alone.
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(object.endMovingAnimList));
}

} // namespace casino
