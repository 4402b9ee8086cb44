/*
 * Runs a bonus wheel whose result is fixed before it turns: init reads the winning pick, writes
 * the slice values and works out the angle at which the wheel must rest. A button click or a swipe
 * then starts the spin, and both are given that same angle and finish in onSwipeEnd. From there
 * endMainGame shows the win, counts it up, applies the multiplier on screen and hands the payout
 * to the presenter. The spinStarted flag ties the paths together: it stops the idle pointer sheen,
 * refuses further clicks and lets update step the button's spinner.
 */
#include "games/hi01/Hi01Challenge.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/text/CommonText.h"
#include "games/common/SceneParts.h"
#include "games/million01/MillionDollarWheel.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"
#include "ui/effects/coins/CoinScript.h"

#include <algorithm>
#include <limits>

namespace casino {

REGISTER_COMPONENT(Hi01Challenge, ChallengeGame);

namespace {

// Compared for equality with the pick's credits, so a win of 999,999 or 2,000,000 plays the normal
// landing sound.
constexpr int64_t A_MILLION = 1'000'000;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float TEXT_COLOR_SPEED = 0.01f;
constexpr float WHEEL_DECELERATION = -80;
constexpr float COIN_TURN_TIME = 0.5f;
constexpr float SHEEN_TIME = 0.5f;
constexpr const char* POINTER_SHEEN = "HL7_Jaxtrelle_WheelBonus_Wheel Pointer_sheen_Animation";
constexpr const char* POINTER_STILL = "HL7_Jaxtrelle_WheelBonus_Wheel Pointer_Still_Animation";
constexpr const char* POINTER_GLOW = "HL7_Jaxtrelle_WheelBonus_Wheel Pointer_glow_Animation";
constexpr const char* POINTER_SLICE_WIN = "HL7_Jaxtrelle_WheelBonus_Wheel Pointer_Slice win_Animation";
constexpr const char* SPIN_BUTTON_SPIN = "HL7_Jaxtrelle_WheelBonus_SpinBtn_Spin_Animation";
constexpr const char* SPIN_BUTTON_STILL = "HL7_Jaxtrelle_WheelBonus_SpinBtn_Spin_still";

} // namespace

// The strings are the names the members are registered under, so a change here must be matched
// wherever they are referred to by name. clickSpinButton is registered too, as no method of this
// class calls it.
void Hi01Challenge::describe(Description<Hi01Challenge>& type)
{
    type.field("bonusWheel", &Hi01Challenge::bonusWheel)
        .field("spinningWheelSize", &Hi01Challenge::spinningWheelSize)
        .field("instructionText", &Hi01Challenge::instructionText)
        .field("winAmount", &Hi01Challenge::winAmount)
        .field("multiplierAmount", &Hi01Challenge::multiplierAmount)
        .field("gameScaler", &Hi01Challenge::gameScaler)
        .field("bigWinEffect", &Hi01Challenge::bigWinEffect)
        .field("smallWinEffect", &Hi01Challenge::smallWinEffect)
        .field("startSpinEffect", &Hi01Challenge::startSpinEffect)
        .field("pointerAnimator", &Hi01Challenge::pointerAnimator)
        .field("spinAnimator", &Hi01Challenge::spinAnimator)
        .field("spinningCoin", &Hi01Challenge::spinningCoin)
        .field("wheelValues", &Hi01Challenge::wheelValues)
        .field("wheelShadows", &Hi01Challenge::wheelShadows)
        .field("bigAnimators", &Hi01Challenge::bigAnimators)
        .field("bigAnimationNames", &Hi01Challenge::bigAnimationNames)
        .method("clickSpinButton", &Hi01Challenge::clickSpinButton);
}

// The divisor is the number of big slices, 4, which is also the distance between their indexes.
// Index 8 gives 8 % 4 = 0 and is big; index 9 gives 1 and is small. An array whose count and
// spacing differ would break this test.
bool Hi01Challenge::isBigValue(int index) const
{
    return index % std::ssize(BIG_SLICE_INDEXES) == 0;
}

void Hi01Challenge::init()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap("bonus_idle_bg"), MUSIC_FADE_OUT);
    Audio::play(INTRO_SOUND);
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    wheelOutcome = manager->outcomes.valueOr(BonusGameType::CHALLENGE).as<WheelOutcome>();
    pick = wheelOutcome ? wheelOutcome->getNextEntry() : nullptr;
    if (!pick) {
        logError("Hi01Challenge - init - the bonus has no wheel outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }

    // The shadow label of big value i is at i / period, so values 0, 4, 8 and 12 use shadows 0 to
    // 3.
    const int period = static_cast<int>(std::ssize(BIG_SLICE_INDEXES));
    // Stays at this maximum when no label was written, which skips the scaling below.
    float smallest = std::numeric_limits<float>::max();
    for (int i = 0; i < pick->wins.count(); ++i) {
        if (i >= wheelValues.count()) {
            logError("Trying to add more values than there are slices in the wheel.");
            continue;
        }
        const std::string text =
            CommonText::makeVertical(CreditsEconomy::convertCredits(pick->wins[i]->credits, false));
        wheelValues[i]->setText(text);
        smallest = std::min(smallest, wheelValues[i]->transform()->localScale().x);
        if (isBigValue(i) && wheelShadows.hasIndex(i / period))
            wheelShadows[i / period]->setText(text);
    }
    if (pick->wins.count() != wheelValues.count())
        logError("There were not enough values to fill up all of the slices in the wheel.");
    if (smallest < std::numeric_limits<float>::max()) {
        // The smallest scale found goes to values and shadows alike, so the digits have one size
        // around the wheel: scales of 1, 0.8 and 0.9 all become 0.8.
        for (const List<Ref<Label>>* labels : {&wheelValues, &wheelShadows}) {
            for (const Ref<Label>& label : *labels)
                label->transform()->setLocalScale(Vec3(smallest, smallest, 1));
        }
    }

    // The button's spinner and the swipe component both take this angle, so the way the wheel is
    // spun cannot change the win.
    restingAngle = MillionDollarWheel::getFinalSpinDegress(pick->winIndex, DEGREES_PER_SLICE);
    pointerSheenRepeater.emplace(MIN_TIME_POINTER_SHEEN, MAX_TIME_POINTER_SHEEN,
        CoroutineRepeater::CoroutineCallback(this, &Hi01Challenge::pointerSheenCallback));
    bonusWheel->addComponent<SwipeableWheel>()->init(bonusWheel, restingAngle, {this, &Hi01Challenge::onSwipeStart},
        {this, &Hi01Challenge::onSwipeEnd}, spinningWheelSize, nullptr, true, false);

    if (winAmount)
        winAmount->setText("");
    // Without a base game the multiplier keeps its default of 1, and the second count leaves the
    // amount as it is.
    if (SlotBaseGame::instance())
        multiplier = manager->currentMultiplier;
    if (multiplierAmount)
        multiplierAmount->setText(CommonText::formatNumber(multiplier));
    if (instructionText)
        CommonEffects::addOscillateTextColorEffect(instructionText,
            {Color::white(), Color::green(), Color::red(), Color::blue(), Color::magenta()}, TEXT_COLOR_SPEED);
    StartCoroutine(expandGame());
    _didInit = true;
}

// Before a spin this runs the idle sheen. After a click neither branch has work until the start
// effect is over and the spinner exists; after a swipe the spinner stays null throughout.
void Hi01Challenge::update()
{
    ChallengeGame::update();
    if (!spinStarted && _didInit) {
        if (pointerSheenRepeater)
            pointerSheenRepeater->update();
    } else if (wheelSpinner) {
        wheelSpinner->updateWheel();
    }
}

Routine Hi01Challenge::expandGame()
{
    if (gameScaler) {
        const Vec3 scale = gameScaler->transform()->localScale();
        Tween::scaleFrom(gameScaler, Vec3::zero(), {.time = TIME_EXPAND_GAME});
        gameScaler->transform()->setLocalScale(scale);
        co_yield RuxoWaitForSeconds(TIME_EXPAND_GAME);
    } else {
        logWarning("Skipping scale in effect.");
    }
    _didInit = true;
}

// A sheen does not begin once the wheel is spun, since prespinHandler has by then set the glow.
Routine Hi01Challenge::pointerSheenCallback()
{
    if (!pointerAnimator || spinStarted)
        co_return;
    pointerAnimator->play(POINTER_SHEEN);
    co_yield RuxoWaitForSeconds(SHEEN_TIME);
    pointerAnimator->play(POINTER_STILL);
}

void Hi01Challenge::clickSpinButton()
{
    logInfo("Clicked Spin Button.");
    if (spinStarted)
        return;
    // The guard is set at the click: a second click during the start effect must not start a second spin.
    spinStarted = true;
    StartCoroutine(clickSpinButtonEnumerator());
}

// Removes the swipe first, so a drag during the start effect cannot set off a second spin, then
// shows the effect for 1.5 seconds before the wheel moves.
Routine Hi01Challenge::clickSpinButtonEnumerator()
{
    disableSwipeToSpin();
    co_yield StartCoroutine(prespinHandler());
    setActive(startSpinEffect, true);
    co_yield RuxoWaitForSeconds(SPIN_EFFECT_TIME);
    setActive(startSpinEffect, false);
    // The spinner counts its motion from when it is made, so it is made as it begins to be stepped.
    wheelSpinner = makeShared<WheelSpinner>(bonusWheel, restingAngle,
        Delegate<void()>{this, &Hi01Challenge::onSwipeEnd}, false, WHEEL_DECELERATION, 0, true, false);
}

// Setting the flag here closes the button to later clicks and ends the sheen, as a click does. The
// swipe component turns the wheel itself, so no WheelSpinner is made.
void Hi01Challenge::onSwipeStart()
{
    spinStarted = true;
    StartCoroutine(prespinHandler());
}

/// The stop of either spin, the button's or the swipe's.
void Hi01Challenge::onSwipeEnd()
{
    StartCoroutine(endMainGame());
}

Routine Hi01Challenge::prespinHandler()
{
    // The prompt asks for a spin: once the wheel is spun it has nothing left to ask.
    if (instructionText)
        instructionText->sceneObject()->setActive(false);
    if (pointerAnimator)
        pointerAnimator->play(POINTER_GLOW);
    if (spinAnimator)
        spinAnimator->play(SPIN_BUTTON_SPIN);
    co_yield nextFrame;
}

void Hi01Challenge::disableSwipeToSpin()
{
    if (const Ref<SwipeableWheel> swipe = bonusWheel->component<SwipeableWheel>())
        destroy(swipe);
}

// The order is slice effects, first count, coin, second count, a pause, then the payout. With
// credits of 5,000 and a multiplier of 3, winAmount counts from 0 to 5,000 and then from 5,000 to
// 15,000, while the presenter is given 5,000.
Routine Hi01Challenge::endMainGame()
{
    const int winIndex = pick->winIndex;
    const int period = static_cast<int>(std::ssize(BIG_SLICE_INDEXES));
    if (!isBigValue(winIndex)) {
        if (smallWinEffect)
            smallWinEffect->setActive(true);
        else
            logWarning("No Small Win Effect");
        if (pointerAnimator)
            pointerAnimator->play(POINTER_STILL);
    } else {
        if (bigWinEffect)
            bigWinEffect->setActive(true);
        else
            logWarning("No Big Win Effect");
        // Position among the big slices: a win at index 12 gives 12 / 4 = 3, the fourth entry of
        // bigAnimators.
        const int n = winIndex / period;
        if (n < bigAnimators.count()) {
            if (const Ref<Animator> animator = bigAnimators[n]) {
                animator->sceneObject()->setActive(true);
                animator->setEnabled(true);
                if (bigAnimationNames.hasIndex(n))
                    animator->play(bigAnimationNames[n]);
                for (const char* particles : {"large Slice/Particle_01", "large Slice/Particle_02"}) {
                    if (const Ref<SceneObject> found = animator->sceneObject()->find(particles))
                        found->setActive(true);
                }
            }
            // As a child of the winning value's label, the effect moves with that slice.
            if (bigWinEffect && wheelValues.hasIndex(winIndex))
                bigWinEffect->transform()->setParent(wheelValues[winIndex]->transform());
        }
        // Not waited for, so the pointer's animation runs beside the count.
        StartCoroutine(playPointerFade());
    }
    Audio::play(pick->credits == A_MILLION ? LAND_MILLION : LAND_NORMAL);
    co_yield StartCoroutine(SlotUtils::rollup(0, pick->credits, winAmount, true, 0, true, true));

    if (spinningCoin) {
        // The coin takes the label's place, travels to the win amount and is destroyed there; the
        // wait equals the tween's time so that it can arrive first.
        if (multiplierAmount)
            multiplierAmount->setEnabled(false);
        spinningCoin->sceneObject()->setActive(true);
        spinningCoin->spin(-1, COIN_TURN_TIME);
        if (winAmount)
            Tween::moveTo(
                spinningCoin->sceneObject(), winAmount->transform()->position(), {.time = MULTILIER_TRAVEL_TIME});
        co_yield RuxoWaitForSeconds(MULTILIER_TRAVEL_TIME);
        destroy(spinningCoin->sceneObject());
        if (spinAnimator)
            spinAnimator->play(SPIN_BUTTON_STILL);
    }
    co_yield StartCoroutine(
        SlotUtils::rollup(pick->credits, pick->credits * multiplier, winAmount, true, 0, true, true));
    co_yield RuxoWaitForSeconds(TIME_AFTER_GAME_ENDS);
    // The presenter multiplies the payout itself.
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    presenter->currentPayout = pick->credits;
    presenter->gameEnded();
}

// The first loop waits for the state to be entered, since play need not change it at once; without
// it the second loop could end straight away. Both test the animator again because it may be
// destroyed while they wait.
Routine Hi01Challenge::playPointerFade()
{
    if (!pointerAnimator)
        co_return;
    pointerAnimator->play(POINTER_SLICE_WIN);
    while (pointerAnimator && !pointerAnimator->isInState(POINTER_SLICE_WIN))
        co_yield nextFrame;
    while (pointerAnimator && pointerAnimator->isInState(POINTER_SLICE_WIN))
        co_yield nextFrame;
}

} // namespace casino
