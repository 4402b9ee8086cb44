/*
 * Runs a pick bonus that may lead to a single wheel spin. Each press takes the next entry of the
 * outcome: credits reopen input, while a bonus or game over entry starts revealChests, which
 * uncovers the remaining spots and then opens the wheel or ends the bonus. wheelResult, set during
 * the pick, links the two stages, since it supplies the stop angle, the slice values and the
 * prize. A swipe and the button are two ways into the same spin, and both finish in
 * onWheelSpinComplete, which pays and closes the bonus.
 */
#include "games/ee01/Ee01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "games/common/FoundWheel.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Ee01Pickem, PickingGame<PickemOutcome>);

namespace {

constexpr const char* CHEST_SPRITE = "treasure_pick_m";
constexpr const char* SKULL_SPRITE = "ends_pick_m";
// The round whose buttons are the dig spots; each spot lookup here uses it.
constexpr int MAP = 0;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float SPIN_DECELERATION = -80;

void enableAnimator(const Ref<Animator>& animator, bool enabled)
{
    if (animator)
        animator->setEnabled(enabled);
}

} // namespace

Ee01Pickem::Ee01Pickem()
    : disabledColor(0.25f, 0.25f, 0.25f, 1)
{
}

void Ee01Pickem::describe(Description<Ee01Pickem>& type)
{
    type.field("wheel", &Ee01Pickem::wheel)
        .field("wheelSprite", &Ee01Pickem::wheelSprite)
        .field("wheelLabels", &Ee01Pickem::wheelLabels)
        .field("instructionText", &Ee01Pickem::instructionText)
        .field("mapHint", &Ee01Pickem::mapHint)
        .field("spinButtonTween", &Ee01Pickem::spinButtonTween)
        .field("spinButtonImage", &Ee01Pickem::spinButtonImage)
        .field("burnVFX", &Ee01Pickem::burnVFX)
        .field("pickXVFX", &Ee01Pickem::pickXVFX)
        .field("wheelSpinVFX", &Ee01Pickem::wheelSpinVFX)
        .field("pieSliceVFX", &Ee01Pickem::pieSliceVFX)
        .field("restingEffectLayer", &Ee01Pickem::restingEffectLayer)
        .field("playingEffectLayer", &Ee01Pickem::playingEffectLayer)
        .method("spinClicked", &Ee01Pickem::spinClicked);
}

void Ee01Pickem::init()
{
    PickingGame::init();
    // Spots start with an empty label and a disabled image, so showRevealItem has only to fill in
    // the one that suits the pick.
    for (int spot = 0; spot < getButtonLengthInRound(MAP); ++spot) {
        if (const Shared<PickGameButtonData> parts = getPickGameButton(spot, MAP)) {
            PickGameButtonData::setLabelText(parts->revealNumberLabel, "");
            if (parts->imageReveal)
                parts->imageReveal->setEnabled(false);
        }
    }
    for (const Ref<Animator>& burn : burnVFX)
        enableAnimator(burn, false);
    Audio::play(INTRO_VO, INTRO_VO_VOLUME, INTRO_VO_PITCH, INTRO_VO_DELAY, -1);
}

void Ee01Pickem::update()
{
    PickingGame::update();
    // Only spinClicked creates a spinner. After a swipe it stays null, and the swipe control turns
    // the wheel instead.
    if (spinner)
        spinner->updateWheel();
}

float Ee01Pickem::targetAngle() const
{
    // Slice 0 stops at -67.5 degrees and slice 3 at 3 * 45 - 67.5 = 67.5. Without a result the
    // angle is that of slice 0.
    return static_cast<float>(wheelResult ? wheelResult->winIndex : 0) * DEGREES_PER_SLICE + LABEL_OFFSET;
}

Routine Ee01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> pirateButton)
{
    // Input closes for the whole reveal. Below, only the credits branch opens it again, so no
    // further spot can be dug once the chest or the skull has shown.
    inputEnabled = false;
    const int index = getButtonIndex(pirateButton);
    getPickGameButtonAndRemoveIt(pirateButton);
    const Shared<PickemPick> pick = outcome ? outcome->getNextEntry() : nullptr;
    if (!pick) {
        logError("Ee01Pickem - the spot has no pick left in the outcome, so the bonus ends.");
        endGame();
        co_return;
    }
    enableAnimator(burnVFX.hasIndex(index) ? burnVFX[index] : nullptr, true);
    Audio::play(pick->isBonus || pick->isGameOver ? REVEAL_ADVANCE_X : REVEAL_OTHER_X);
    co_yield RuxoWaitForSeconds(HIDE_X_WAIT);
    // Hiding the X also marks the spot as used: revealChests looks for enabled X sprites and would
    // otherwise put a leftover reveal on top of this pick.
    if (const Ref<Sprite> x = pirateButton->component<Sprite>())
        x->setEnabled(false);
    // Passing no X image keeps the player's own pick in full colour; leftovers pass theirs and are
    // dimmed.
    showRevealItem(pick, nullptr, index);
    co_yield RuxoWaitForSeconds(POST_REVEAL_WAIT);

    if (pick->isBonus) {
        showHeadline("congratulations_ex");
        const Shared<WheelOutcome> wheelOutcome = FoundWheel::outcomeOf(pick->bonusGame, "Ee01Pickem");
        // This can end up null when no wheel outcome or entry is found. The chest still shows, and
        // revealChests then ends the bonus instead of opening the wheel.
        wheelResult = wheelOutcome ? wheelOutcome->getNextEntry() : nullptr;
        Audio::play(REVEAL_BONUS);
        StartCoroutine(revealChests(true));
    } else if (pick->isGameOver) {
        showHeadline("game_over");
        Audio::play(REVEAL_GAME_OVER);
        StartCoroutine(revealChests(false));
    } else {
        if (const Shared<PickGameButtonData> spot = getPickGameButton(index, MAP))
            PickGameButtonData::setLabelText(spot->revealNumberLabel,
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
        // Entry 0 is the win label used on the map; beginWheelGame switches to entry 1. It has to
        // be chosen before addCredits runs.
        currentWinAmountText = currentWinAmountTexts.hasIndex(0) ? currentWinAmountTexts[0] : nullptr;
        // Waiting here keeps the next pick from starting while these credits are still being
        // added.
        co_yield StartCoroutine(addCredits(pick->credits));
        inputEnabled = true;
    }
}

void Ee01Pickem::showHeadline(const std::string& key)
{
    PickGameButtonData::setLabelText(instructionText, Localize::text(key));
    if (mapHint)
        mapHint->setActive(false);
}

// Serves both the player's picks and the leftovers. A given xImage means a leftover: its X is
// hidden and its label and image take disabledColor. Chest and skull use the image, credits use
// the label.
void Ee01Pickem::showRevealItem(const Shared<PickemPick>& pick, const Ref<Widget>& xImage, int indexArray)
{
    const Shared<PickGameButtonData> spot = getPickGameButton(indexArray, MAP);
    if (!spot)
        return;
    if (xImage) {
        xImage->setEnabled(false);
        if (spot->revealNumberLabel)
            spot->revealNumberLabel->setColor(disabledColor);
        if (spot->imageReveal)
            spot->imageReveal->setColor(disabledColor);
    }
    if (spot->animator)
        spot->animator->sceneObject()->setActive(false);
    if (pick->isBonus || pick->isGameOver) {
        if (spot->imageReveal) {
            spot->imageReveal->setEnabled(true);
            spot->imageReveal->setSpriteName(pick->isBonus ? CHEST_SPRITE : SKULL_SPRITE);
        }
        return;
    }
    if (spot->imageReveal)
        spot->imageReveal->setEnabled(false);
    PickGameButtonData::setLabelText(
        spot->revealNumberLabel, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
}

Routine Ee01Pickem::revealChests(bool wheelGame)
{
    co_yield RuxoWaitForSeconds(REVEAL_PICKS_WAIT);
    // Clears the skip state before the loop, so that the reveals start at their normal pace.
    revealWait->reset();
    const int reveals = outcome->revealCount();
    for (int n = 0; n < reveals; ++n) {
        // Once the wait is being skipped, the remaining reveals follow without their sound.
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap(DEFAULT_NOT_CHOSEN_SOUND_KEY));
        const Shared<PickemPick> reveal = outcome->getNextReveal();
        // The first spot whose X is still there; a reveal beyond the covered spots shows nothing.
        for (int spot = 0; reveal && spot < getButtonLengthInRound(MAP); ++spot) {
            const Ref<SceneObject> button = getButtonUsingIndexAndRound(spot, MAP);
            const Ref<Sprite> x = button ? button->component<Sprite>() : nullptr;
            // An enabled X means an untouched spot, and showRevealItem disables it, so each reveal
            // moves on to a new one. With spots 0 and 2 already dug, the first leftover goes to
            // spot 1 and the next to spot 3.
            if (x && x->isEnabled()) {
                removeButtonFromSelectableList(button);
                showRevealItem(reveal, x, spot);
                break;
            }
        }
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
    co_yield RuxoWaitForSeconds(REVEAL_PICKS_WAIT);
    // beginWheelGame and the steps after it read wheelResult without testing it, so this check is
    // what guarantees them a result.
    if (wheelGame && wheelResult)
        beginWheelGame();
    else
        endGame();
}

// Expects a non-null wheelResult. It prepares the labels and effects first and enables the swipe
// last, so the wheel cannot be swiped before its values are in place.
void Ee01Pickem::beginWheelGame()
{
    continueToNextStage(false);
    currentWinAmountText = currentWinAmountTexts.hasIndex(1) ? currentWinAmountTexts[1] : nullptr;
    // The wheel stage's label starts from what the bonus has paid so far, so the map's winnings
    // remain in the total shown.
    PickGameButtonData::setLabelText(currentWinAmountText,
        CreditsEconomy::convertCredits(
            BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout), true));

    // Every value shows at the size of the one that had to shrink most, and the slices without a value match them;
    // without values the labels keep theirs. A label fits itself only when drawn, so the sizes are measured here.
    List<Ref<Label>> valued;
    // Win k belongs to label k. Slices worth 0 credits are left out of the measuring, as are
    // missing labels; if win 2 is worth 0, label 2 keeps its text and only takes the common size
    // further down.
    for (int k = 0; k < wheelResult->wins.count(); ++k) {
        if (wheelResult->wins[k]->credits == 0 || !wheelLabels.hasIndex(k) || !wheelLabels[k])
            continue;
        wheelLabels[k]->setText(CommonText::makeVertical(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(wheelResult->wins[k]->credits), true)));
        valued.push_back(wheelLabels[k]);
    }
    if (!valued.empty()) {
        WidgetExt::useSmallestFontSize(valued);
        // The valued labels have just been brought to a common size, so the first one can stand
        // for them all.
        const Vec2 smallest = valued.front()->size();
        for (int k = 0; k < wheelResult->wins.count() && k < wheelLabels.count(); ++k) {
            if (!wheelLabels[k] || valued.contains(wheelLabels[k]))
                continue;
            // Fitting is switched off first, so that the label keeps the size assigned next
            // instead of working out its own.
            wheelLabels[k]->shrinkToFit = false;
            wheelLabels[k]->setSize(smallest);
        }
    }
    Audio::switchMusicKeyImmediate(WHEEL_BG_MUSIC, MUSIC_FADE_OUT);
    // Both effects wait disabled on the resting layer. beginWheelVFX and endWheelGame each move
    // one to the playing layer for its show and back again afterwards.
    for (const Ref<Animator>& effect : {wheelSpinVFX, pieSliceVFX}) {
        if (!effect)
            continue;
        CommonSceneObject::setLayerRecursively(effect->sceneObject(), restingEffectLayer);
        effect->setEnabled(false);
    }
    enableSwipeToSpin();
}

void Ee01Pickem::enableSwipeToSpin()
{
    // The stop angle is fixed at this point, so wheelResult must already be set. The two delegates
    // are the same start and finish steps that a button spin goes through.
    if (wheel)
        wheel->addComponent<SwipeableWheel>()->init(wheel, targetAngle(), {this, &Ee01Pickem::onSwipeStart},
            {this, &Ee01Pickem::onWheelSpinComplete}, wheelSprite);
}

void Ee01Pickem::disableSwipeToSpin()
{
    if (const Ref<SwipeableWheel> swipe = wheel ? wheel->component<SwipeableWheel>() : nullptr)
        destroy(swipe);
}

// A spin begun with the button is recognised by its spinner, and one begun with a swipe by the
// button that onSwipeStart made unclickable.
void Ee01Pickem::spinClicked()
{
    // The wheel spins once, by a swipe or by the button.
    if (spinner || !wheel || (spinButtonImage && !spinButtonImage->isClickable()))
        return;
    spinner = makeShared<WheelSpinner>(wheel, targetAngle(), Delegate<void()>{this, &Ee01Pickem::onWheelSpinComplete},
        false, SPIN_DECELERATION, 0, true, false);
    // The spinner now turns the wheel, so the swipe control is removed to keep two drivers from
    // working on it.
    disableSwipeToSpin();
    onSwipeStart();
}

// Shared start of both kinds of spin. The effect runs in its own coroutine, so the button and the
// swipe are locked without waiting for it.
void Ee01Pickem::onSwipeStart()
{
    StartCoroutine(beginWheelVFX());
    if (spinButtonTween) {
        spinButtonTween->reset();
        spinButtonTween->setEnabled(false);
    }
    if (spinButtonImage)
        spinButtonImage->setClickable(false);
    // A swipe spin keeps the swipe control that turns the wheel; it only takes no second swipe.
    if (const Ref<SwipeableWheel> swipe = wheel ? wheel->component<SwipeableWheel>() : nullptr)
        swipe->enableSwipe(false);
}

Routine Ee01Pickem::beginWheelVFX()
{
    if (!wheelSpinVFX)
        co_return;
    CommonSceneObject::setLayerRecursively(wheelSpinVFX->sceneObject(), playingEffectLayer);
    wheelSpinVFX->setEnabled(true);
    wheelSpinVFX->play("wheelStart");
    // The effect is shown for a fixed time that does not depend on how long the wheel turns.
    co_yield RuxoWaitForSeconds(WHEEL_VFX_WAIT);
    wheelSpinVFX->setEnabled(false);
    CommonSceneObject::setLayerRecursively(wheelSpinVFX->sceneObject(), restingEffectLayer);
}

void Ee01Pickem::onWheelSpinComplete()
{
    // The wheel reports through a plain callback that cannot wait, so the timed ending runs as a
    // coroutine.
    StartCoroutine(endWheelGame());
}

Routine Ee01Pickem::endWheelGame()
{
    if (pieSliceVFX) {
        CommonSceneObject::setLayerRecursively(pieSliceVFX->sceneObject(), playingEffectLayer);
        pieSliceVFX->setEnabled(true);
    }
    co_yield RuxoWaitForSeconds(WHEEL_END_WAIT);
    if (pieSliceVFX) {
        pieSliceVFX->setEnabled(false);
        CommonSceneObject::setLayerRecursively(pieSliceVFX->sceneObject(), restingEffectLayer);
    }
    // The prize is added in full before the pause and the summary, so that gameEnded is reached
    // only after the payout.
    co_yield StartCoroutine(addCredits(wheelResult->credits));
    co_yield RuxoWaitForSeconds(CREDITS_WAIT);
    endGame();
}

// Reached from three places: a press without a pick left, the end of the reveals when no wheel
// follows, and the end of the wheel.
void Ee01Pickem::endGame()
{
    Audio::play(SUMMARY_VO);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
