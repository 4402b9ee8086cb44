/*
 * Runs a wheel bonus from the first offered spin to the final payout. init takes a pick from the
 * outcome and writes the labels; enableSpinButton then offers the spin by button and by swipe.
 * Either way a WheelSpinner is made, update turns it, and processSpin plays the show alongside.
 * When the wheel stops, onWheelSpinComplete adds up the win and either offers the next pick or
 * ends the game. wheelPick is shared by all these steps, so it must be replaced before a new spin
 * is offered.
 */
#include "bonus/wheel/WheelGame.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/json/JSON.h"
#include "core/math/CommonMath.h"
#include "core/scene/CommonTransform.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressivePools.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(WheelGame, ChallengeGame);

namespace {

constexpr float BEAT = 0.5f;
constexpr float SPIN_SHOW_TIME = 1.5f;

} // namespace

void WheelGame::describe(Description<WheelGame>& type)
{
    type.method("spinClicked", &WheelGame::spinClicked)
        .field("wheel", &WheelGame::wheel)
        .field("wheelParent", &WheelGame::wheelParent)
        .field("wheelTransform", &WheelGame::wheelTransform)
        .field("setSwipeableSizeFromTargetCollider", &WheelGame::setSwipeableSizeFromTargetCollider)
        .field("numSlices", &WheelGame::numSlices)
        .field("wheelTexts", &WheelGame::wheelTexts)
        .field("wheelPointer", &WheelGame::wheelPointer)
        .field("isPointerMovedWithSpin", &WheelGame::isPointerMovedWithSpin)
        .field("wheelPointerAngleStart", &WheelGame::wheelPointerAngleStart)
        .field("wheelPointerAngelEnd", &WheelGame::wheelPointerAngelEnd)
        .field("pointerAngleMax", &WheelGame::pointerAngleMax)
        .field("spinButton", &WheelGame::spinButton)
        .field("spinButtonFlasher", &WheelGame::spinButtonFlasher)
        .field("spinBoxWhiteTexture", &WheelGame::spinBoxWhiteTexture)
        .field("winBox", &WheelGame::winBox)
        .field("winLabel", &WheelGame::winLabel)
        .field("winText", &WheelGame::winText)
        .field("progressivePoolTexts", &WheelGame::progressivePoolTexts)
        .field("progressivePoolEffects", &WheelGame::progressivePoolEffects)
        .field("wheelStartAnimationObject", &WheelGame::wheelStartAnimationObject)
        .field("wheelWinBoxAnimation", &WheelGame::wheelWinBoxAnimation)
        .field("winSliceAnimation", &WheelGame::winSliceAnimation)
        .field("topPointerAnimation", &WheelGame::topPointerAnimation)
        .field("playWheelStartAnimationBeforeWheelSpin", &WheelGame::playWheelStartAnimationBeforeWheelSpin)
        .field("isPlayingCrowdNoises", &WheelGame::isPlayingCrowdNoises);
}

void WheelGame::init()
{
    degreesPerSlice = 360 / numSlices;
    outcome = BonusGameManager::instance()->outcomes.at(BonusGameType::CHALLENGE).as<WheelOutcome>();
    wheelPick = outcome->getNextEntry();
    // The slices and the progressive pools are both read from wheelPick, so the pick has to be
    // fetched before either is written.
    writeSlices();
    if (winText)
        winText->setText("0");
    show(winBox, false);
    show(wheelWinBoxAnimation, false);
    writeProgressivePools();
    // Set last, because update does nothing beyond its base class until this is true.
    _didInit = true;
}

bool WheelGame::hasNothingToPlay() const
{
    const Shared<WheelOutcome> spins =
        BonusGameManager::instance()->storedOutcomeAs<WheelOutcome>(BonusGameType::CHALLENGE);
    // Asks the manager rather than the outcome member, so the answer does not depend on init. A
    // missing outcome gives false; just one that is there and has no entries gives true.
    return spins && spins->entryCount() == 0;
}

void WheelGame::startGame()
{
    ChallengeGame::startGame();
    enableSpinButton(true);
}

void WheelGame::spinClicked()
{
    if (spinButton && !spinButton->isClickable())
        return;
    // A swipe before this may have left the flag false, and a click always spins clockwise.
    isClockWise = true;
    enableSpinButton(false);
    disableSwipeToSpin();
    StartCoroutine(onSpinClickedCoroutine());
}

void WheelGame::enableSpinButton(bool state)
{
    if (state) {
        // Remembers which pick was offered, so that rollupAndWaitForNextSpin can tell whether
        // wheelPick has been replaced since.
        offeredPick = wheelPick;
        enableSwipeToSpin();
    }
    // Switching off leaves the swipe component alone, because onSwipeStart also comes through here
    // while that component is turning the wheel. spinClicked disables it separately.
    if (spinButton)
        spinButton->setClickable(state);
    if (!spinButtonFlasher)
        return;
    // Stopped where its pulse had got to, the flash would go on lighting the button while the wheel turns.
    if (!state)
        spinButtonFlasher->reset();
    spinButtonFlasher->setEnabled(state);
}

float WheelGame::getFinalSpinDegress()
{
    // With slices of 36 degrees, a winIndex of 3 gives 108, and index 0 needs no turn from the
    // zero angle.
    return wheelPick->winIndex * degreesPerSlice;
}

void WheelGame::update()
{
    ChallengeGame::update();
    if (!_didInit)
        return;
    // onSwipeStart can be overridden, so the swipe's spinner is also picked up here.
    if (!spinner && swipeableWheel)
        spinner = swipeableWheel->wheelSpinner;
    if (!spinner)
        return;
    spinner->updateWheel();
    // If the stop callback ran inside updateWheel, spinner is empty by now; pointerSwing tests it
    // again and returns 0, which puts the pointer back at rest.
    if (wheelPointer)
        wheelPointer->transform()->setLocalEulerAngles({0, 0, pointerSwing()});
}

void WheelGame::enableSwipeToSpin()
{
    // A click destroys the component and a swipe leaves it in place, so the next spin either
    // builds a new one or resets the old.
    swipeableWheel = wheelParent->component<SwipeableWheel>();
    if (!swipeableWheel) {
        initSwipeableWheel();
        return;
    }
    spinner = nullptr;
    swipeableWheel->enableSwipe(true);
    // The winning angle is handed over here and not looked up again at the swipe, so a later
    // change of wheelPick would not reach the component.
    swipeableWheel->resetSpinResultInfo(
        wheelParent, getFinalSpinDegress(), {this, &WheelGame::onSwipeStart}, {this, &WheelGame::onWheelSpinComplete});
}

void WheelGame::initSwipeableWheel()
{
    if (!swipeableWheel)
        swipeableWheel = wheelParent->addComponent<SwipeableWheel>();
    // No camera is passed, which makes SwipeableWheel look for one itself.
    swipeableWheel->init(wheelParent, getFinalSpinDegress(), {this, &WheelGame::onSwipeStart},
        {this, &WheelGame::onWheelSpinComplete}, wheelTransform, nullptr, isPlayingCrowdNoises,
        setSwipeableSizeFromTargetCollider);
}

void WheelGame::disableSwipeToSpin()
{
    // The component may sit on either object: the one on wheel is taken first, and the one that
    // initSwipeableWheel adds is on wheelParent.
    Ref<SwipeableWheel> swipe = wheel ? wheel->component<SwipeableWheel>() : nullptr;
    if (!swipe)
        swipe = wheelParent->component<SwipeableWheel>();
    if (!swipe)
        return;
    // It lasts until the end of the frame, in which it must not start a second spin.
    swipe->enableSwipe(false);
    destroy(swipe);
}

Routine WheelGame::onSpinClickedCoroutine()
{
    Audio::play(Audio::soundMap("wheel_click_to_spin"));
    StartCoroutine(startSpinFromClickCoroutine());
    co_return;
}

Routine WheelGame::startSpinFromClickCoroutine()
{
    const Delegate<void()> onStop{this, &WheelGame::onWheelSpinComplete};
    // The spinner exists before the show begins, so update already turns the wheel while
    // processSpin waits.
    spinner = makeShared<WheelSpinner>(wheelParent, getFinalSpinDegress(), onStop, false,
        WheelSpinner::USUAL_DECELERATION, 0.0f, isPlayingCrowdNoises);
    co_yield StartCoroutine(processSpin());
}

void WheelGame::onSwipeStart()
{
    spinner = swipeableWheel->wheelSpinner;
    enableSpinButton(false);
    // SwipeableWheel uses -1 for clockwise. This must be set before processSpin, whose start
    // animation is mirrored by it.
    isClockWise = swipeableWheel->direction < 0;
    StartCoroutine(processSpin());
}

Routine WheelGame::processSpin()
{
    // The flag swaps the order but not the length: the start animation comes at 0 s and the win
    // box at 0.5 s, or the other way round, and both ways last 2.5 s in all. The end of the spin
    // does not wait for this; it comes from the spinner's callback.
    if (playWheelStartAnimationBeforeWheelSpin) {
        playWheelStartAnimation();
        co_yield RuxoWaitForSeconds(BEAT);
    }
    show(winBox);
    show(topPointerAnimation);
    co_yield RuxoWaitForSeconds(BEAT);
    if (!playWheelStartAnimationBeforeWheelSpin) {
        playWheelStartAnimation();
        co_yield RuxoWaitForSeconds(BEAT);
    }
    co_yield RuxoWaitForSeconds(SPIN_SHOW_TIME);
}

void WheelGame::playWheelStartAnimation()
{
    if (!wheelStartAnimationObject)
        return;
    const Ref<Transform> effect = wheelStartAnimationObject->transform();
    if (!isClockWise)
        CommonTransform::setWidth(effect, -effect->localScale().x);
    show(wheelStartAnimationObject);
}

void WheelGame::onWheelSpinComplete()
{
    spinner = nullptr;
    // The pick just played was fetched earlier, so a count other than zero means that further
    // spins remain.
    StartCoroutine(outcome->entryCount() != 0 ? rollupAndWaitForNextSpin() : rollupAndEnd());
}

Routine WheelGame::showWinSliceAnimation()
{
    if (!winSliceAnimation)
        co_return;
    show(winSliceAnimation);
    co_yield RuxoWaitForSeconds(TIME_TO_SHOW_WINNING_SLICE_ANIM);
    show(winSliceAnimation, false);
}

Routine WheelGame::animateScore()
{
    const int64_t won = wheelPick->credits;
    // A slice without credits, such as one that awards something else, shows no win box and costs
    // no time.
    if (won <= 0)
        co_return;
    show(wheelWinBoxAnimation);
    if (winLabel)
        show(winLabel->sceneObject());
    // The presenter gets the new total before the rollup, so the payout is right even while the
    // label is still counting or when there is no label.
    BonusGamePresenter::instance()->currentPayout = finalPayout + won;
    if (winText) {
        show(winText->sceneObject());
        winText->setEnabled(true);
        co_yield StartCoroutine(SlotUtils::rollup(
            BonusGamePresenter::paidFor(finalPayout), BonusGamePresenter::paidFor(finalPayout + won), winText));
    }
    // Added after the rollup, which counts from the old total to the new: a win of 200 after 300
    // runs from what 300 pays to what 500 pays.
    finalPayout += won;
}

Routine WheelGame::rollupAndWaitForNextSpin()
{
    co_yield StartCoroutine(showWinSliceAnimation());
    co_yield StartCoroutine(animateScore());

    // A subclass may have moved on to the next spin already.
    if (wheelPick == offeredPick && outcome->entryCount() > 0) {
        wheelPick = outcome->getNextEntry();
        writeSlices();
    }
    // This comes after the pick has changed, because offering the spin passes on the winning angle
    // at once.
    enableSpinButton(true);
}

Routine WheelGame::rollupAndEnd()
{
    co_yield StartCoroutine(showWinSliceAnimation());
    co_yield StartCoroutine(animateScore());
    co_yield RuxoWaitForSeconds(BEAT);
    BonusGamePresenter::instance()->gameEnded();
}

void WheelGame::show(const Ref<SceneObject>& part, bool isShown)
{
    if (part)
        part->setActive(isShown);
}

int64_t WheelGame::sliceCredits(int64_t credits) const
{
    return BonusGamePresenter::paidFor(credits);
}

void WheelGame::writeSlices()
{
    int next = 0;
    for (const Shared<WheelPick>& slice : wheelPick->wins) {
        // The label index moves on just for slices that pay credits: 100, 0 and 250 fill labels 0
        // and 1. Paying slices beyond the last label are skipped.
        if (slice->credits != 0 && wheelTexts.hasIndex(next))
            wheelTexts[next++]->setText(
                CommonText::makeVertical(CreditsEconomy::convertCredits(sliceCredits(slice->credits), false)));
    }
}

void WheelGame::writeProgressivePools()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    if (!baseGame)
        return;

    const List<Shared<JSON>>& pools = baseGame->slotGameData->progressivePools;
    for (const Shared<JSON>& pool : pools)
        progressivePoolValues.push_back(SlotsPlayer::instance()->progressivePools->getPoolCredits(
            pool->getString("key_name"), baseGame->multiplier(), false));
    // Without pools in the game data, the amounts come from the slices' extraData, with text that
    // is not a number passed over. They are sorted from highest to lowest, so the labels must be
    // in that order too.
    if (pools.empty()) {
        for (const Shared<WheelPick>& slice : wheelPick->wins) {
            if (const std::optional<int64_t> amount = tryParseLong(slice->extraData))
                progressivePoolValues.push_back(*amount * GameState::baseWagerMultiplier() * baseGame->multiplier());
        }
        std::ranges::sort(progressivePoolValues, std::greater());
    }

    // If the counts differ, no label is written, since the amounts could land beside the wrong
    // names.
    if (progressivePoolValues.count() != progressivePoolTexts.count())
        return;
    for (int i = 0; i < progressivePoolTexts.count(); ++i)
        progressivePoolTexts[i]->setText(CreditsEconomy::convertCredits(progressivePoolValues[i]));
}

float WheelGame::pointerSwing() const
{
    if (!spinner || !isPointerMovedWithSpin)
        return 0;
    return pointerSwing(spinner->RotationAngle(), degreesPerSlice, wheelPointerAngleStart, wheelPointerAngelEnd,
        pointerAngleMax, isClockWise);
}

float WheelGame::pointerSwing(
    float rotationAngle, float degreesPerSlice, float pegStart, float pegEnd, float mostDegrees, bool isClockWise)
{
    // The absolute value lets angles of either sign work. With slices of 45 degrees and pegs from
    // 22.5 to 44, a rotation of 89 lies 44 into its slice and gives the full swing, while 89.5
    // lies past the peg and gives 0, so the pointer snaps back.
    const float withinSlice = std::abs(std::fmod(rotationAngle, degreesPerSlice));
    if (withinSlice < pegStart || withinSlice > pegEnd)
        return 0;
    const float swing = mostDegrees * CommonMath::normalizedValue(pegStart, pegEnd, withinSlice);
    return isClockWise ? swing : -swing;
}

} // namespace casino
