/*
 * Plays an upgrading wheel in rounds: the current pick's slice values are shown, the player spins
 * by button or swipe, and the stop either brings in the next pick or leads to the payout.
 * Everything turns on pick and restingAngle, which updateWheelSlices must settle before a spin may
 * start. A button spin is driven from update() through wheelSpinner, a swipe by swipeableWheel,
 * and both come to rest in endWheelSpin. The pick still held when no round follows is the one
 * endMainGame pays.
 */
#include "games/wow03/WoW03_BonusWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/text/CommonText.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "store/CreditsEconomy.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(WoW03_BonusWheel, WorldOfWheelsBonus);

namespace {

constexpr Color YELLOW{1, 0.92156863f, 0.015686275f, 1};
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
constexpr float DECELERATION = -80;
constexpr const char* BLANK = " ";

void setActive(const Ref<SceneObject>& object, bool isActive)
{
    // Effects and texts left empty in the template are skipped, so the wheel plays on without
    // them.
    if (object)
        object->setActive(isActive);
}

} // namespace

void WoW03_BonusWheel::describe(Description<WoW03_BonusWheel>& type)
{
    using W = WoW03_BonusWheel;
    type.method("clickSpinButton", &W::clickSpinButton)
        .field("bonusWheel", &W::bonusWheel)
        .field("wheelSprite", &W::wheelSprite)
        .field("spinButtonEnabled", &W::spinButtonEnabled)
        .field("spinButtonDisabled", &W::spinButtonDisabled)
        .field("bigBenSlice", &W::bigBenSlice)
        .field("spinText", &W::spinText)
        .field("wheelPin", &W::wheelPin)
        .field("winAmount", &W::winAmount)
        .field("wheelValues", &W::wheelValues)
        .field("wheelSpinfx", &W::wheelSpinfx)
        .field("piePieceHeighlightVFX", &W::piePieceHeighlightVFX)
        .field("sliceReveal", &W::sliceReveal)
        .field("fireworks", &W::fireworks)
        .field("bigBenIncreaseAnimatedText", &W::bigBenIncreaseAnimatedText)
        .field("clickToStartAnimatedText", &W::clickToStartAnimatedText)
        .field("wheelValuesIncreasedAnimatedText", &W::wheelValuesIncreasedAnimatedText)
        .field("sliceReveals", &W::sliceReveals)
        .field("mirroredSpinfxPosition", &W::mirroredSpinfxPosition);
}

void WoW03_BonusWheel::init()
{
    showBaseGame(false);
    for (const Ref<SceneObject>& reveal : sliceReveals)
        setActive(reveal, false);
    if (wheelSpinfx)
        spinfxPosition = wheelSpinfx->transform()->position();
    wheelOutcome = BonusGameManager::instance()->outcomes.at(BonusGameType::PORTAL).as<WheelOutcome>();
    pick = wheelOutcome->getNextEntry();
    findFollowUp();
    setActive(clickToStartAnimatedText, true);
    StartCoroutine(updateWheelSlices(true));
    _didInit = true;
}

void WoW03_BonusWheel::update()
{
    ChallengeGame::update();
    // Only a button spin makes a spinner, and endWheelSpin drops it, so between spins and during a
    // swipe nothing is turned here.
    if (wheelSpinner)
        wheelSpinner->updateWheel();
}

// On the first load no wait is reached, so the values are filled in and the button opens without a
// pause. On later rounds each reveal holds the loop for SHOW_TIME: with three reveal objects and
// five paying slices, the first three slices take a second each and the last two are filled in
// right after.
Routine WoW03_BonusWheel::updateWheelSlices(bool firstLoad)
{
    if (!firstLoad)
        StartCoroutine(highlightUpgradedSlices());
    int reveals = 0;
    for (int i = 0; i < pick->wins.count(); ++i) {
        const int64_t credits = pick->wins[i]->credits;
        if (wheelValues.hasIndex(i)) {
            const Ref<Label>& label = wheelValues[i];
            if (credits != 0) {
                // The blank slice keeps its special look until a round gives it credits.
                if (!firstLoad && label->text() == BLANK)
                    setActive(bigBenSlice, false);
                label->setText(CommonText::makeVertical(
                    CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), false)));
            } else {
                label->setText(BLANK);
            }
        }
        // The angle counts slices from the first: a winIndex of 3 rests at 3 * 36 = 108 degrees.
        // If no slice matched, the angle of the round before would stay in force.
        if (i == pick->winIndex)
            restingAngle = SLICE_DEGREES * i;
        if (!firstLoad && credits != 0 && reveals < sliceReveals.count()) {
            setActive(sliceReveals[reveals], true);
            co_yield RuxoWaitForSeconds(SHOW_TIME);
            setActive(sliceReveals[reveals], false);
            ++reveals;
        }
    }

    setActive(wheelValuesIncreasedAnimatedText, false);
    setActive(clickToStartAnimatedText, true);
    // The spin opens only after the loop has set restingAngle; opened sooner, it could stop at the
    // angle of the round before.
    setSpinButtonActive(true);
    // The swipe component is added once and given the new angle on later rounds. The spin before
    // has switched swiping off, so it must be switched on again.
    if (!swipeableWheel) {
        swipeableWheel = bonusWheel->addComponent<SwipeableWheel>();
        swipeableWheel->init(bonusWheel, restingAngle, {this, &WoW03_BonusWheel::onSwipeStart},
            {this, &WoW03_BonusWheel::onSwipeEnd}, wheelSprite);
    } else {
        swipeableWheel->resetSpinResultInfo(
            bonusWheel, restingAngle, {this, &WoW03_BonusWheel::onSwipeStart}, {this, &WoW03_BonusWheel::onSwipeEnd});
        swipeableWheel->enableSwipe(true);
    }
}

void WoW03_BonusWheel::setSpinButtonActive(bool theBool)
{
    setActive(spinButtonEnabled, theBool);
    spinText->setColor(theBool ? YELLOW : GREY);
    if (!theBool) {
        setActive(clickToStartAnimatedText, false);
        setActive(bigBenIncreaseAnimatedText, true);
    }
}

void WoW03_BonusWheel::disableSwipeToSpin()
{
    if (swipeableWheel)
        swipeableWheel->enableSwipe(false);
}

void WoW03_BonusWheel::clickSpinButton()
{
    // Swiping goes off first, so that a swipe and the spinner do not both turn the wheel.
    disableSwipeToSpin();
    setSpinButtonActive(false);
    wheelSpinner = makeShared<WheelSpinner>(bonusWheel, restingAngle,
        Delegate<void()>{this, &WoW03_BonusWheel::endWheelSpin}, false, DECELERATION, 0, true, false);
    StartCoroutine(highlightWheelSpin());
}

void WoW03_BonusWheel::onSwipeStart()
{
    setSpinButtonActive(false);
    StartCoroutine(highlightWheelSpin());
    if (!wheelSpinfx || !swipeableWheel)
        return;
    // Each swipe sets the mirror from its own direction, so that the effect turns the way the wheel does.
    const bool isCounterClockwise = swipeableWheel->direction >= 1;
    // The absolute value drops the sign an earlier swipe left. With x at -2, a clockwise swipe
    // gives 2 and another counter-clockwise one stays at -2, where a plain change of sign would
    // flip it back.
    const Vec3 scale = wheelSpinfx->transform()->localScale();
    wheelSpinfx->transform()->setLocalScale({std::abs(scale.x) * (isCounterClockwise ? -1 : 1), scale.y, scale.z});
    wheelSpinfx->transform()->setPosition(isCounterClockwise ? mirroredSpinfxPosition : spinfxPosition);
}

void WoW03_BonusWheel::onSwipeEnd()
{
    endWheelSpin();
}

void WoW03_BonusWheel::endWheelSpin()
{
    disableSwipeToSpin();
    wheelSpinner = nullptr;
    setActive(bigBenIncreaseAnimatedText, false);
    StartCoroutine(highlightPieSlice());
    if (!pick->canContinue) {
        StartCoroutine(endMainGame());
        return;
    }
    // Taking an entry moves the outcome on, so the result is kept aside and replaces pick only
    // once it is known to exist; endMainGame still needs the old pick when there is none.
    const Shared<WheelPick> next = wheelOutcome->getNextEntry();
    if (!next) {
        // A last round that says "continue" has nothing after it: it is the one paid.
        logError("The upgrading wheel's last round says continue, but no round follows it");
        StartCoroutine(endMainGame());
        return;
    }
    setActive(wheelValuesIncreasedAnimatedText, true);
    pick = next;
    StartCoroutine(updateWheelSlices(false));
}

Routine WoW03_BonusWheel::endMainGame()
{
    // Handed over, the last pick's credits and multiplier go on with the bonus that follows.
    co_yield StartCoroutine(rollUpAndMoveOn(pick->credits, winAmount,
        {.pause = END_PAUSE,
            .payout = pick->credits,
            .carried = pick->credits,
            .carryoverMultiplier = pick->multiplier}));
}

// The object is taken by value because the routine outlives the call: a reference could dangle by
// the time the wait is over.
Routine WoW03_BonusWheel::showFor(Ref<SceneObject> shown, float seconds)
{
    setActive(shown, true);
    co_yield RuxoWaitForSeconds(seconds);
    setActive(shown, false);
}

Routine WoW03_BonusWheel::highlightWheelSpin()
{
    co_yield StartCoroutine(showFor(wheelSpinfx, SHOW_TIME));
}

Routine WoW03_BonusWheel::highlightPieSlice()
{
    co_yield StartCoroutine(showFor(piePieceHeighlightVFX, SHOW_TIME));
}

Routine WoW03_BonusWheel::highlightUpgradedSlices()
{
    co_yield StartCoroutine(showFor(sliceReveal, SHOW_TIME));
}

Routine WoW03_BonusWheel::showFireworks()
{
    co_yield StartCoroutine(showFor(fireworks, SHOW_TIME));
}

} // namespace casino
