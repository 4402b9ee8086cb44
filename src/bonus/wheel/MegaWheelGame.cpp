/*
 * Runs the mega wheel bonus from the first pick to the payout. A click reads the next entry of the
 * server's order and acts by its kind: boosts and pointers give the buttons back, while spin-now
 * goes on to reveal the rest. `_revealCount` counts clicks and greyed reveals alike, and once it
 * reaches the number of buttons the picking ends. The machine's subclass then starts the spinner,
 * `update` turns it, and its completion works out the payout, rolls it up and ends the bonus.
 */
#include "bonus/wheel/MegaWheelGame.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/MegaWheelOutcome.h"
#include "bonus/wheel/MegaWheelBoard.h"
#include "bonus/wheel/WheelPointer.h"
#include "bonus/wheel/WheelSlice.h"
#include "bonus/wheel/WheelSpinner.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"

namespace casino {

REGISTER_COMPONENT(MegaWheelGame, ChallengeGame);

namespace {

using Board = MegaWheelBoard;
using PickKind = MegaWheelBoard::PickKind;

constexpr float DECELERATION = -80;

} // namespace

void MegaWheelGame::describe(Description<MegaWheelGame>& type)
{
    type.field("wheel", &MegaWheelGame::wheel)
        .field("buttonSelections", &MegaWheelGame::buttonSelections)
        .field("revealSelections", &MegaWheelGame::revealSelections)
        .field("wheelTexts", &MegaWheelGame::wheelTexts)
        .field("revealTexts", &MegaWheelGame::revealTexts)
        .field("wheelPieceVfxTemplate", &MegaWheelGame::wheelPieceVfxTemplate)
        .field("winText", &MegaWheelGame::winText)
        .field("multiplierText", &MegaWheelGame::multiplierText)
        .field("leftPointer", &MegaWheelGame::leftPointer)
        .field("middlePointer", &MegaWheelGame::middlePointer)
        .field("rightPointer", &MegaWheelGame::rightPointer)
        .field("pointerSparkleVfxTemplate", &MegaWheelGame::pointerSparkleVfxTemplate)
        .field("wheelSpinVFX", &MegaWheelGame::wheelSpinVFX)
        .method("onPickSelected", &MegaWheelGame::onPickSelected);
}

MegaWheelGame::MegaWheelGame()
    : revealWait(makeShared<SkippableWait>())
{
}

void MegaWheelGame::init()
{
    _megaWheelOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<MegaWheelOutcome>();
    // Leaving here keeps `_didInit` false, with no slices or pointers made and the machine's
    // picking never started.
    if (!_megaWheelOutcome) {
        logError("MegaWheelGame - init - the bonus has no mega wheel outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _numSlices = Board::SLICE_COUNT;
    _degreesPerSlice = Board::DEGREES_PER_SLICE;
    _wheelSliceController = makeShared<WheelSliceController>();
    Board::buildSlices(*_wheelSliceController, _megaWheelOutcome->creditValues(), wheelTexts);
    // An alpha of 0 marks a place as not yet revealed; `revealNextPick` searches for it.
    for (const Ref<Sprite>& icon : revealSelections)
        icon->setAlpha(0);
    for (const Ref<Label>& caption : revealTexts)
        caption->setAlpha(0);
    // The sprites must stand in the order of `POINTER_MASKS`: left is mask 1, middle 2 and right
    // 4.
    const std::array<Ref<Sprite>, 3> sprites{leftPointer, middlePointer, rightPointer};
    for (int i = 0; i < 3; ++i) {
        const int mask = Board::POINTER_MASKS[i];
        _pointers[mask] = makePointer(i, mask, sprites[i], mask == Board::MIDDLE_POINTER ? multiplierText : nullptr);
    }
    // The machine's part comes after the slices and pointers, since it may use them.
    startPicking();
    _didInit = true;
}

// Reads the stored outcome instead of `_megaWheelOutcome`, so the answer does not depend on `init`
// having run.
bool MegaWheelGame::hasNothingToPlay() const
{
    const Shared<MegaWheelOutcome> wheel =
        BonusGameManager::instance()->storedOutcomeAs<MegaWheelOutcome>(BonusGameType::CHALLENGE);
    return wheel && wheel->holdsNoRound();
}

Shared<WheelPointer> MegaWheelGame::makePointer(int, int mask, Ref<Sprite> sprite, Ref<Label> multiplierLabel)
{
    return makeShared<WheelPointer>(sprite, mask, Board::sliceOffsetOf(mask), Board::startMultiplierOf(mask),
        multiplierLabel, mask == Board::MIDDLE_POINTER);
}

// At 30 degrees a slice, stop 4 with a rest offset of 15 gives 135. Without an outcome it counts
// from slice 0.
float MegaWheelGame::stopAngle() const
{
    const int stop = _megaWheelOutcome ? _megaWheelOutcome->sliceToStop() : 0;
    return _degreesPerSlice * static_cast<float>(stop) + dress().restAngleOffset;
}

void MegaWheelGame::update()
{
    ChallengeGame::update();
    // A spinner exists only from `startSpinner` until the wheel has stopped.
    if (!_didInit || !_wheelSpinner)
        return;
    // The stop may let go of the spinner inside its own step.
    const Shared<WheelSpinner> spinner = _wheelSpinner;
    spinner->updateWheel();
}

// Ignores objects that are not among the buttons, and clicks that arrive once the picking is over.
void MegaWheelGame::onPickSelected(Ref<SceneObject> button)
{
    const int index = buttonSelections.indexOf(button);
    if (index < 0 || isPickingOver)
        return;
    // The buttons stay locked while the pick is shown. A boost or a pointer hands them back at the
    // end of its show; spin-now and an order that has run out do not.
    StartCoroutine(setButtons(false, 0));
    // Counted before the pick is read, so that whatever ends this pick's show can tell whether it
    // was the last button.
    ++_revealCount;
    onButtonPicked(button);
    if (const Ref<Sprite> icon = at(revealSelections, index))
        icon->setAlpha(1);
    _currWheelPick = _megaWheelOutcome->getNextEntry();
    // An order that has run out, or names a pick the pay table lacks, ends the picking here.
    if (!_currWheelPick) {
        // There is nothing to show, so the icon hides again, but the click stays counted.
        if (const Ref<Sprite> icon = at(revealSelections, index))
            icon->setAlpha(0);
        onOrderRanOut();
        StartCoroutine(revealNextPick(SPIN_NOW_REVEAL_DELAY));
        return;
    }
    revealChosenPick(index);
}

// Each kind must lead on to something, or the game would stand still: boosts through the machine's
// `updateWheelSlices`, a pointer through `revealPointer`, and spin-now through the chain of greyed
// reveals.
void MegaWheelGame::revealChosenPick(int index)
{
    const MegaWheelPick& pick = *_currWheelPick;
    switch (Board::kindOf(pick)) {
    case PickKind::GroupBoost:
        updateWheelSlices(_wheelSliceController->wheelSliceGroups.valueOr(pick.group));
        showReveal(index, pick, false);
        onBoostRevealed(false);
        break;
    case PickKind::Pointer:
        // The icon is left to the machine's routine, which finishes with `lightPointer`.
        StartCoroutine(revealPointer(pick.pointerMask, index));
        break;
    case PickKind::SpinNow:
        showReveal(index, pick, false);
        Audio::play(dress().spinNowSound);
        onSpinNowRevealed();
        StartCoroutine(revealNextPick(SPIN_NOW_REVEAL_DELAY));
        break;
    case PickKind::AllBoost:
        showReveal(index, pick, false);
        onBoostRevealed(true);
        updateWheelSlices(_wheelSliceController->allSlices);
        break;
    }
}

void MegaWheelGame::showReveal(int index, const MegaWheelPick& pick, bool greyed)
{
    const Ref<Sprite> icon = at(revealSelections, index);
    if (!icon)
        return;
    icon->setAlpha(1);
    if (greyed)
        icon->setColor(Color::grey());
    const Dress& look = dress();
    switch (Board::kindOf(pick)) {
    case PickKind::GroupBoost:
        // An unknown colour, or one the machine has no picture for, keeps the icon's present
        // sprite.
        if (const int group = Board::groupIndexOf(pick.group); group >= 0 && look.groupIcons[group])
            setIcon(index, look.groupIcons[group]);
        showCaption(index, "boost");
        break;
    case PickKind::Pointer:
        if (const int pointer = Board::pointerIndexOf(pick.pointerMask); pointer >= 0)
            setIcon(index, look.pointerIcons[pointer]);
        break;
    case PickKind::SpinNow:
        setIcon(index, look.spinNowIcon);
        showCaption(index, look.spinNowCaption);
        break;
    case PickKind::AllBoost:
        setIcon(index, look.allBoostIcon);
        // A greyed reveal is captioned even on machines that give the player's own pick none; in
        // that case the caption is hidden.
        if (greyed || look.allBoostCaption)
            showCaption(index, greyed ? "boost" : look.allBoostCaption);
        else if (const Ref<Label> caption = at(revealTexts, index))
            caption->setAlpha(0);
        break;
    }
    // Grey is applied with the caption's present alpha, so a hidden caption does not appear.
    if (const Ref<Label> caption = at(revealTexts, index); caption && greyed)
        caption->setColor(Color::grey().withAlpha(caption->alpha()));
}

void MegaWheelGame::setIcon(int index, const std::string& sprite)
{
    if (const Ref<Sprite> icon = at(revealSelections, index)) {
        icon->setSpriteName(sprite);
        // The size is taken from the current sprite, so this has to follow the change of name.
        if (dress().iconsAtPixelSize)
            icon->makePixelPerfect();
    }
}

void MegaWheelGame::showCaption(int index, const std::string& key)
{
    if (const Ref<Label> caption = at(revealTexts, index)) {
        caption->setText(Localize::text(key));
        caption->setAlpha(1);
    }
}

void MegaWheelGame::setCollider(const Ref<SceneObject>& button, bool state)
{
    if (const Ref<TouchArea> area = button ? button->component<TouchArea>() : nullptr)
        area->setEnabled(state);
}

// Waits first, then switches the buttons. Giving them back is also the point where the picking may
// end instead, so shows should return the buttons through here and not by `setCollider`.
Routine MegaWheelGame::setButtons(bool state, float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    // A last pick that was not the spin-now one still ends the picking once its show is over.
    if (state && areButtonsUsedUp()) {
        endPicking();
        co_return;
    }
    // Used buttons are switched on as well, so the machine has to put a picked button away in
    // `onButtonPicked`.
    for (const Ref<SceneObject>& button : buttonSelections)
        setCollider(button, state);
    if (state)
        onButtonsBack();
}

// A pointer that is already lit may come here again; only its multiplier then changes.
void MegaWheelGame::lightPointer(WheelPointer& pointer)
{
    if (pointer.clip)
        pointer.clip->setAlpha(1);
    Board::raisePointer(pointer);
    StartCoroutine(setButtons(true, 0.1f));
}

// Shows one leftover pick, then starts itself again for the next until the count reaches the
// number of buttons. With 12 buttons and spin-now on the fifth click, seven picks are revealed and
// the eighth call ends the picking. The delay is waited only before the first, and not at all when
// no button is left.
Routine MegaWheelGame::revealNextPick(float initialDelay)
{
    if (areButtonsUsedUp()) {
        endPicking();
        co_return;
    }
    if (initialDelay > 0)
        co_yield RuxoWaitForSeconds(initialDelay);
    // Counted even when the order has no entry left, which is what brings the chain to its end.
    ++_revealCount;
    _currWheelPick = _megaWheelOutcome->getNextEntry();
    int index = -1;
    for (int i = 0; i < revealSelections.count() && index < 0; ++i) {
        // The next place is the first whose icon is still hidden and whose button is still active,
        // which passes over buttons the player has used.
        if (revealSelections[i] && revealSelections[i]->alpha() == 0 && at(buttonSelections, i)
            && at(buttonSelections, i)->isActiveSelf())
            index = i;
    }
    setActive(at(buttonSelections, index), false);
    // A missing entry shows nothing: its button only goes.
    if (_currWheelPick && index >= 0) {
        if (!revealWait->isSkipping)
            Audio::play(dress().otherRevealSound);
        showReveal(index, *_currWheelPick, true);
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    // After a missing entry this follows at once, without the wait between reveals.
    StartCoroutine(revealNextPick(0));
}

// Both `setButtons` and `revealNextPick` can arrive here; the flag lets `onPickingEnded` run only
// once.
void MegaWheelGame::endPicking()
{
    if (isPickingOver)
        return;
    isPickingOver = true;
    onPickingEnded();
}

// The stop is fixed as the spin starts, from the server's slice. `update` then steps the spinner,
// which calls `onWheelSpinComplete` when it is done.
void MegaWheelGame::startSpinner()
{
    _wheelSpinner = makeShared<WheelSpinner>(wheel, stopAngle(),
        Delegate<void()>{this, &MegaWheelGame::onWheelSpinComplete}, false, DECELERATION, 0, true, false);
}

void MegaWheelGame::onWheelSpinComplete()
{
    // Letting go of the spinner stops `update` from turning the wheel further.
    _wheelSpinner = nullptr;
    onWheelStopped();
    List<Shared<WheelPointer>> pointers;
    const int stop = _megaWheelOutcome->sliceToStop();
    for (const int mask : Board::POINTER_MASKS) {
        const Shared<WheelPointer> pointer = _pointers.valueOr(mask);
        // Unlit pointers go into the list too, as `payout` leaves them out itself; only lit ones
        // are shown paying.
        pointers.push_back(pointer);
        if (pointer->active)
            showPayingPointer(*pointer, Board::sliceUnder(*pointer, stop));
    }
    // Must be set before the rollup starts, which reads the presenter's payout for its target.
    BonusGamePresenter::instance()->currentPayout = Board::payout(*_wheelSliceController, pointers, stop);
    StartCoroutine(rollupAndEnd());
}

Routine MegaWheelGame::rollupAndEnd()
{
    onRollupStarted();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The presenter pays the pointers' sum at the player's bet as the bonus ends, and the win says so now.
    co_yield StartCoroutine(SlotUtils::rollup(0, BonusGamePresenter::paidFor(presenter->currentPayout), winText));
    co_yield RuxoWaitForSeconds(0.5f);
    // Comes last, so that the bonus does not close before the rollup and the half second after it
    // are over.
    presenter->gameEnded();
}

} // namespace casino
