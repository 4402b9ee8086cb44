/*
 * Spins a wheel with slices of two widths and then shows the win in steps. The multiplier is read
 * when the wheel starts; once it has stopped, the slice is celebrated, the unmultiplied payout
 * goes to the presenter and the win label, and for a multiplier of 2 or more a coin and an effect
 * fly to that label before the figure rolls up to the product. The presenter's sum is left
 * unmultiplied here, so the roll-up changes only what is on screen.
 */
#include "games/million01/MillionDollarWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/Button.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/coins/CoinScript.h"

namespace casino {

REGISTER_COMPONENT(MillionDollarWheel, WheelGame);

namespace {

constexpr int64_t MILLION = 1'000'000;
constexpr float MUSIC_FADE_TIME = 0.3f;
constexpr float PAYOUT_SHOW_TIME = 1;
constexpr int ENDLESS_TURNS = -1;
constexpr float COIN_TURN_TIME = 0.5f;

// A missing object, a missing animator or an empty state name is passed over in silence, so
// callers need not check their fields first.
void playState(const Ref<SceneObject>& object, const std::string& state)
{
    if (const Ref<Animator> animator = object ? object->component<Animator>() : nullptr; animator && !state.empty())
        animator->play(state);
}

} // namespace

void MillionDollarWheel::describe(Description<MillionDollarWheel>& type)
{
    type.field("multiplierLabel", &MillionDollarWheel::multiplierLabel)
        .field("multiplierShadowLabel", &MillionDollarWheel::multiplierShadowLabel)
        .field("millionText", &MillionDollarWheel::millionText)
        .field("qorvexCoin", &MillionDollarWheel::qorvexCoin)
        .field("multiplierEffect", &MillionDollarWheel::multiplierEffect)
        .field("smallSliceWinAnimation", &MillionDollarWheel::smallSliceWinAnimation)
        .field("largeSliceWinAnimation", &MillionDollarWheel::largeSliceWinAnimation)
        .field("bigSliceWinAnimations", &MillionDollarWheel::bigSliceWinAnimations)
        .field("SPIN_BUTTON_ANIMATION_NAME", &MillionDollarWheel::SPIN_BUTTON_ANIMATION_NAME)
        .field("POINTER_WIN_ANIMATION_NAME", &MillionDollarWheel::POINTER_WIN_ANIMATION_NAME)
        .field("BIG_SLICE_ANIMATION_NAME", &MillionDollarWheel::BIG_SLICE_ANIMATION_NAME)
        .field("WHEEL_STOP_BIG_VO", &MillionDollarWheel::WHEEL_STOP_BIG_VO)
        .field("WHEEL_PRESPIN_VO", &MillionDollarWheel::WHEEL_PRESPIN_VO)
        .field("TIME_MOVE_MULTIPLIER_EFFECT", &MillionDollarWheel::TIME_MOVE_MULTIPLIER_EFFECT);
}

void MillionDollarWheel::init()
{
    WheelGame::init();
    // With no base game the multiplier stays 1, and animateScore then ends after the plain payout.
    if (SlotBaseGame::instance())
        multiplier = BonusGameManager::instance()->currentMultiplier;
    if (multiplierLabel)
        multiplierLabel->setText(Localize::text("{0}X", CommonText::formatNumber(multiplier)));
    Audio::play(Audio::soundMap(WHEEL_IDLE));
    if (Audio::canSoundBeMapped(BONUS_INTRO_VO))
        Audio::play(Audio::soundMap(BONUS_INTRO_VO));
}

float MillionDollarWheel::getFinalSpinDegress()
{
    return getFinalSpinDegress(wheelPick->winIndex, degreesPerSlice);
}

float MillionDollarWheel::getFinalSpinDegress(int winIndex, float degreesPerSlice)
{
    // Angles count in narrow widths from the middle of slice 0, and each wide slice passed adds
    // one more. Slice 4, wide, lies at 4 + 1 = 5 widths, already its middle; slice 5, narrow,
    // begins at 5 + 1 = 6 and needs half a width more. At 18 degrees a width, that is 90 and 117
    // degrees.
    const float degrees = static_cast<float>(winIndex + winIndex / NUMBER_BIG_SLICES) * degreesPerSlice;
    return winIndex % NUMBER_BIG_SLICES == 0 ? degrees : degrees + degreesPerSlice / 2;
}

Routine MillionDollarWheel::processSpin()
{
    Audio::play(Audio::soundMap(WHEEL_SPIN));
    Audio::play(WHEEL_PRESPIN_VO);
    if (spinButton)
        playState(spinButton->sceneObject(), SPIN_BUTTON_ANIMATION_NAME);
    co_yield StartCoroutine(WheelGame::processSpin());
}

void MillionDollarWheel::onWheelSpinComplete()
{
    if (const Ref<PlayingAudio> music = Audio::findPlayingAudio(Audio::soundMap(WHEEL_SPIN)))
        music->stop(MUSIC_FADE_TIME);
    const char* stopSound = isBigSlice() ? WHEEL_STOP_BIG : WHEEL_STOP;
    // A million outranks the slice's width, so it gets its own sound on a narrow slice too.
    Audio::play(Audio::soundMap(wheelPick->credits == MILLION ? WHEEL_STOP_BIGGEST : stopSound));
    WheelGame::onWheelSpinComplete();
}

Routine MillionDollarWheel::animateScore()
{
    celebrateSlice();
    showPayout();
    co_yield RuxoWaitForSeconds(PAYOUT_SHOW_TIME);
    // Below 2 there is nothing to multiply, and showPayout has already shown the win box for a
    // paying slice; for a higher multiplier the box is held back until the flights are over.
    if (multiplier < 2)
        co_return;

    if (qorvexCoin)
        co_yield StartCoroutine(flyCoin());
    if (multiplierEffect)
        co_yield StartCoroutine(flyMultiplier());
    if (millionText)
        millionText->setEnabled(false);
    show(wheelWinBoxAnimation);
    if (!winText)
        co_return;

    // Only for show: the presenter multiplies the payout when the bonus ends.
    show(winText->sceneObject());
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    // For a payout of 5,000 and a multiplier of 3, the label runs from 5,000 to 15,000 while
    // currentPayout stays 5,000; storing the product would have it multiplied again.
    co_yield StartCoroutine(SlotUtils::rollup(payout, payout * multiplier, winText, true, TIME_ROLLUP_VALUE));
}

bool MillionDollarWheel::isBigSlice() const
{
    return wheelPick->winIndex % NUMBER_BIG_SLICES == 0;
}

int MillionDollarWheel::bigSliceIndex() const
{
    return wheelPick->winIndex / NUMBER_BIG_SLICES;
}

void MillionDollarWheel::celebrateSlice()
{
    playState(topPointerAnimation, POINTER_WIN_ANIMATION_NAME);
    if (const Ref<Animator> highlight = isBigSlice() ? largeSliceWinAnimation : smallSliceWinAnimation)
        show(highlight->sceneObject());
    // The list is indexed by wide slice, not by slice: winning index 8 takes entry 8 / 4 = 2. A
    // list too short or an empty entry only drops this one animation.
    if (isBigSlice() && bigSliceWinAnimations.hasIndex(bigSliceIndex()) && bigSliceWinAnimations[bigSliceIndex()])
        bigSliceWinAnimations[bigSliceIndex()]->play(BIG_SLICE_ANIMATION_NAME);
}

void MillionDollarWheel::showPayout()
{
    const int64_t payout = wheelPick->credits;
    if (payout <= 0)
        return;
    if (multiplier <= 1)
        show(wheelWinBoxAnimation);
    if (winLabel)
        show(winLabel->sceneObject());
    finalPayout += payout;
    BonusGamePresenter::instance()->currentPayout = finalPayout;
    if (winText) {
        show(winText->sceneObject());
        winText->setEnabled(true);
        winText->setText(CreditsEconomy::convertCredits(finalPayout));
    }
    if (payout == MILLION)
        Audio::play(WHEEL_STOP_BIG_VO);
}

Routine MillionDollarWheel::flyCoin()
{
    show(qorvexCoin->sceneObject());
    qorvexCoin->spin(ENDLESS_TURNS, COIN_TURN_TIME);
    sendToWin(qorvexCoin->sceneObject(), TIME_MOVE_COIN);
    co_yield RuxoWaitForSeconds(TIME_MOVE_COIN);
    show(qorvexCoin->sceneObject(), false);
}

Routine MillionDollarWheel::flyMultiplier()
{
    // Only the labels' objects are hidden; the position of multiplierLabel still serves as the
    // starting point, so the effect seems to take off from the label.
    for (const Ref<Label>& label : {multiplierLabel, multiplierShadowLabel}) {
        if (label)
            show(label->sceneObject(), false);
    }
    show(multiplierEffect);
    Audio::play(Audio::soundMap(MULTIPLIER_EFFECT));
    sendToWin(multiplierEffect, TIME_MOVE_MULTIPLIER_EFFECT);
    co_yield RuxoWaitForSeconds(TIME_MOVE_MULTIPLIER_EFFECT);
    Audio::play(Audio::soundMap(MULTIPLIER_EFFECT_TERM));
    show(multiplierEffect, false);
}

// Returns while the flyer is still moving, so the callers wait out the same number of seconds
// before hiding it. Without a multiplier label it starts from where it is.
void MillionDollarWheel::sendToWin(const Ref<SceneObject>& flyer, float seconds)
{
    if (multiplierLabel)
        flyer->transform()->setPosition(multiplierLabel->transform()->position());
    if (winText)
        Tween::moveTo(flyer, winText->transform()->position(), {.time = seconds});
}

} // namespace casino
