/*
 * Runs a wheel bonus that may take several spins, each with its own entry from the outcome. A spin
 * starts from the button or from a swipe; both ways supply a spinner that update turns each frame,
 * and both end in onWheelSpinComplete. That method fetches the next entry: if there is one, the
 * slices are relabelled and spinning is enabled again, otherwise the last winning slice is rolled
 * up and the game ends. The current entry, wheelPick, decides the stop angle, the slice texts and
 * the win, so it must be in place before spinning is enabled.
 */
#include "games/oz01/OzRubyWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelGame.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/text/CommonText.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(OzRubyWheel, ChallengeGame);

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr float DECELERATE_FADE_OUT = 0.3f;
constexpr float WHEEL_DECELERATION = -80;
constexpr const char* WHEEL_DECELERATE = "wheel_decelerate";

/// A slice's credits as the player is paid them, one character a line.
std::string sliceText(int64_t credits)
{
    return CommonText::makeVertical(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), false));
}

/// The length of the first clip below an effect, which is how long the effect shows.
float firstClipLength(const Ref<SceneObject>& effect)
{
    // The search includes inactive objects, so the length can be read while the effect is switched
    // off. Without an effect, player or clip the length is 0.
    const Ref<ClipPlayer> player = effect ? effect->componentInChildren<ClipPlayer>(Include::Inactive) : nullptr;
    const Shared<const AnimationClip> clip = player ? player->clip() : nullptr;
    return clip ? clip->length : 0;
}

} // namespace

void OzRubyWheel::describe(Description<OzRubyWheel>& type)
{
    type.field("spinButton", &OzRubyWheel::spinButton)
        .field("spinButtonFlasher", &OzRubyWheel::spinButtonFlasher)
        .field("wheelParent", &OzRubyWheel::wheelParent)
        .field("wheelSprite", &OzRubyWheel::wheelSprite)
        .field("wheelPointer", &OzRubyWheel::wheelPointer)
        .field("wheelText", &OzRubyWheel::wheelText)
        .field("startSpinParticles", &OzRubyWheel::startSpinParticles)
        .field("wheelWinParticles", &OzRubyWheel::wheelWinParticles)
        .field("wheelRevealParticles", &OzRubyWheel::wheelRevealParticles)
        .field("finalWinText", &OzRubyWheel::finalWinText)
        .field("slipperGraphicObjects", &OzRubyWheel::slipperGraphicObjects)
        .field("titleLabel", &OzRubyWheel::titleLabel)
        .method("spinClicked", &OzRubyWheel::spinClicked);
}

void OzRubyWheel::init()
{
    outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<WheelOutcome>();
    wheelPick = outcome ? outcome->getNextEntry() : nullptr;
    if (!wheelPick || wheelPick->wins.empty()) {
        logError("OzRubyWheel - init - the bonus has no wheel outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // The check above guarantees at least one slice, so this can't divide by zero; 12 slices give
    // 30 degrees each.
    sliceDegreeTotal = static_cast<float>(360 / wheelPick->wins.count());
    for (int i = 0; i < wheelPick->wins.count() && i < wheelText.count(); ++i) {
        // A slice worth 0 keeps the text it has in the template. The loop stops at the shorter of
        // the two lists, so a missing label is never indexed.
        if (wheelPick->wins[i]->credits != 0)
            wheelText[i]->setText(sliceText(wheelPick->wins[i]->credits));
    }
    // Enabling also arms the swipe with a stop angle, which reads wheelPick, so this has to follow
    // the checks above.
    enableSpinButton(true);
    Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC, MUSIC_FADE_OUT);
    _didInit = true;
    isClockWise = false;
}

float OzRubyWheel::stopAngle() const
{
    // The result is known before the wheel turns: a winIndex of 3 stops three slice widths on from
    // WHEEL_FINAL_ANGLE.
    return static_cast<float>(wheelPick->winIndex) * DEGREES_PER_SLICE + WHEEL_FINAL_ANGLE;
}

void OzRubyWheel::enableSpinButton(bool state)
{
    // Only switching on touches the swipe. Switching off leaves it alone, so a caller that wants
    // the swipe blocked as well must call disableSwipeToSpin.
    if (state)
        enableSwipeToSpin();
    if (spinButton)
        spinButton->setClickable(state);
    if (spinButtonFlasher)
        spinButtonFlasher->setEnabled(state);
}

void OzRubyWheel::enableSwipeToSpin()
{
    swipeableWheel = wheelParent->component<SwipeableWheel>();
    if (swipeableWheel) {
        // A later spin reuses the component with a new stop angle. The old spinner is dropped so
        // that update takes up the one belonging to the swipe.
        spinner = nullptr;
        swipeableWheel->enableSwipe(true);
        swipeableWheel->resetSpinResultInfo(
            wheelParent, stopAngle(), {this, &OzRubyWheel::onSwipeStart}, {this, &OzRubyWheel::onWheelSpinComplete});
        return;
    }
    // First use: the component is added and set up once, and later calls take the branch above.
    swipeableWheel = wheelParent->addComponent<SwipeableWheel>();
    swipeableWheel->init(wheelParent, stopAngle(), {this, &OzRubyWheel::onSwipeStart},
        {this, &OzRubyWheel::onWheelSpinComplete}, wheelSprite);
}

void OzRubyWheel::disableSwipeToSpin()
{
    if (swipeableWheel)
        swipeableWheel->enableSwipe(false);
}

void OzRubyWheel::spinClicked()
{
    // Turning the button off below makes this check reject a second click during the spin.
    if (!spinButton || !spinButton->isClickable())
        return;
    isClockWise = true;
    enableSpinButton(false);
    // Without this, a swipe could start another spin while the one from the button is running.
    disableSwipeToSpin();
    spinner = makeShared<WheelSpinner>(wheelParent, stopAngle(),
        Delegate<void()>{this, &OzRubyWheel::onWheelSpinComplete}, false, WHEEL_DECELERATION, 0, true, false);
    processSpin();
}

void OzRubyWheel::onSwipeStart()
{
    // The swipe component has already made its spinner, so it is shared here and not built anew.
    // The swipe itself stays enabled until the spin completes.
    spinner = swipeableWheel ? swipeableWheel->wheelSpinner : nullptr;
    enableSpinButton(false);
    // A negative swipe direction counts as clockwise, which later decides the way the pointer
    // swings.
    isClockWise = swipeableWheel && swipeableWheel->direction < 0;
    processSpin();
}

void OzRubyWheel::processSpin()
{
    if (titleLabel)
        titleLabel->setText(Localize::textUpper("good_luck"));
    StartCoroutine(doStartSpinParticle());
    // The win is taken now because onWheelSpinComplete replaces wheelPick with the next entry
    // before the payout is set. Each spin overwrites it, so the amount from the last one is what
    // gets paid.
    if (wheelPick->wins.hasIndex(wheelPick->winIndex))
        winningAmount = wheelPick->wins[wheelPick->winIndex]->credits;
    Audio::switchMusicKey(SPINNING_MUSIC);
    Audio::playMusic(SPINNING_MUSIC, 0, 0, false);
}

Routine OzRubyWheel::doStartSpinParticle()
{
    setActive(startSpinParticles, true);
    co_yield RuxoWaitForSeconds(firstClipLength(startSpinParticles));
    setActive(startSpinParticles, false);
}

void OzRubyWheel::update()
{
    ChallengeGame::update();
    // Covers a swiped wheel whose spinner hasn't been taken up yet; a spinner from the button is
    // never replaced here.
    if (!spinner && swipeableWheel)
        spinner = swipeableWheel->wheelSpinner;
    if (!spinner)
        return;
    // The spin may end inside its step, which lets go of the spinner; this copy keeps it until the step is over.
    const Shared<WheelSpinner> turning = spinner;
    turning->updateWheel();
    if (wheelPointer)
        wheelPointer->transform()->setLocalEulerAngles({0, 0,
            WheelGame::pointerSwing(turning->RotationAngle(), sliceDegreeTotal, WHEEL_ANGLE_PEG_START,
                WHEEL_ANGLE_PEG_END, POINTER_ANGLE_MAX, isClockWise)});
}

void OzRubyWheel::onWheelSpinComplete()
{
    if (const Ref<PlayingAudio> decelerate = Audio::findPlayingAudio(WHEEL_DECELERATE))
        Audio::stopSound(decelerate, DECELERATE_FADE_OUT);
    disableSwipeToSpin();
    spinner = nullptr;
    // No further entry means that this was the last spin, and winningAmount still holds its
    // credits.
    wheelPick = outcome->getNextEntry();
    toggleWinSlice(true);
    if (wheelPick) {
        StartCoroutine(doRevealSliceParticles());
    } else {
        // Must be set before the routine starts, since the rollup reads its end value from the
        // presenter.
        BonusGamePresenter::instance()->currentPayout = winningAmount;
        StartCoroutine(rollupAndEnd());
    }
    Audio::switchMusicKey(ENDING_MUSIC);
    Audio::playMusic(ENDING_MUSIC, MUSIC_AFTER_SPIN_DELAY, 0, false);
}

Routine OzRubyWheel::doRevealSliceParticles()
{
    Audio::play(UPGRADE_LAND_SOUND);
    for (int i = 0; i < wheelPick->wins.count(); ++i) {
        const int64_t credits = wheelPick->wins[i]->credits;
        if (credits == 0 || !wheelText.hasIndex(i))
            continue;
        // These two slices show a picture at first. When they receive credits, the label is
        // switched on and the matching picture off: FIRST_SLIPPER_INDEX uses picture 0 and
        // SECOND_SLIPPER_INDEX picture 1.
        if (i == SECOND_SLIPPER_INDEX || i == FIRST_SLIPPER_INDEX) {
            wheelText[i]->sceneObject()->setActive(true);
            const int slipper = i == FIRST_SLIPPER_INDEX ? 0 : 1;
            setActive(slipperGraphicObjects.hasIndex(slipper) ? slipperGraphicObjects[slipper] : nullptr, false);
        }
        // Started without waiting for it to finish, so the reveals overlap and begin
        // TIME_BETWEEN_REVEALS apart. Slices worth 0 are skipped above and cost no time.
        StartCoroutine(
            revealSlice(wheelText[i], credits, wheelRevealParticles.hasIndex(i) ? wheelRevealParticles[i] : nullptr));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
    }
    if (titleLabel)
        titleLabel->setText(Localize::textUpper("touch_spin_to_start_wheel"));
    // Spinning is enabled only after the loop, because the loop reads wheelPick between waits and
    // a completed spin would replace it.
    enableSpinButton(true);
    toggleWinSlice(false);
}

Routine OzRubyWheel::revealSlice(Ref<Label> label, int64_t value, Ref<SceneObject> particleEffect)
{
    setActive(particleEffect, true);
    label->setText(sliceText(value));
    Audio::play(UPGRADE_SOUND);
    // The effect stays on for the length of its clip, and the same sound marks its start and its
    // end.
    co_yield RuxoWaitForSeconds(firstClipLength(particleEffect));
    setActive(particleEffect, false);
    Audio::play(UPGRADE_SOUND);
}

void OzRubyWheel::toggleWinSlice(bool isActive)
{
    setActive(wheelWinParticles, isActive);
}

Routine OzRubyWheel::rollupAndEnd()
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The payout is stored unconverted and passed through paidFor here, as the slice texts are, so
    // the count ends on the amount printed on the winning slice.
    co_yield StartCoroutine(SlotUtils::rollup(0, BonusGamePresenter::paidFor(presenter->currentPayout), finalWinText));
    // The total stays on screen for this time before the presenter is told that the game is over.
    co_yield RuxoWaitForSeconds(TIME_AFTER_GAME);
    presenter->gameEnded();
}

} // namespace casino
