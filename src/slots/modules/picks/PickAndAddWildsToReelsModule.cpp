/*
 * Runs a pick stage before each free spin, then drops the picked number of wilds onto the spinning
 * reels. executeOnPreSpin opens the stage and the input, a press reaches revealPicks through
 * pickButtonClicked, and pickStageOver records that the reveals are done. The pick is read from
 * the peeked next outcome, whereas executePreReelsStopSpinning takes the wild positions from the
 * game's current outcome. isInputEnabled guards both the presses and the idle animation, so a
 * reveal closes it before its first wait.
 */
#include "slots/modules/picks/PickAndAddWildsToReelsModule.h"

#include "bonus/picking/PickGameButton.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "media/text/MultiLabel.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

// Height above the reel root at which a drop effect starts, and the most by which its fall stops
// short. With a random shortfall of 1.5 the move is 1.5 - 5 = -3.5, so the effect ends 1.5 above
// the root.
constexpr float DROP_START_HEIGHT = 5;
constexpr float MOST_DROP_SHORTFALL = 2;

// A MultiLabel switches itself. Otherwise the label's parent is toggled, together with everything
// else under that parent, and a label with neither stays as it is.
void setLabelShown(const Ref<Label>& label, bool isShown)
{
    if (!label)
        return;
    if (const Ref<MultiLabel> multi = label->sceneObject()->component<MultiLabel>())
        multi->setMultiLabelEnabledState(isShown);
    else if (const Ref<SceneObject> parent = label->sceneObject()->parent())
        parent->setActive(isShown);
}

// Unlike setLabelShown, this toggles the label's own object and leaves the parent alone.
void setObjectShown(const Ref<Label>& label, bool isShown)
{
    if (label)
        label->sceneObject()->setActive(isShown);
}

// A label without a UILabelStyler keeps its look.
void applyStyle(const Ref<Label>& label, const Ref<UILabelStyle>& style)
{
    if (!label)
        return;
    if (const Ref<UILabelStyler> styler = label->sceneObject()->component<UILabelStyler>())
        styler->updateStyle(style);
}

} // namespace

REGISTER_COMPONENT(PickAndAddWildsToReelsModule, PickedWildsDropModule);

void PickAndAddWildsToReelsModule::describe(Description<PickAndAddWildsToReelsModule>& type)
{
    using Module = PickAndAddWildsToReelsModule;
    type.field("wildsToAddLabel", &Module::wildsToAddLabel)
        .field("disabledTextStyle", &Module::disabledTextStyle)
        .field("disabledNumberStyle", &Module::disabledNumberStyle)
        .field("disabledLastSpinStyle", &Module::disabledLastSpinStyle)
        .field("enabledTextStyle", &Module::enabledTextStyle)
        .field("enabledNumberStyle", &Module::enabledNumberStyle)
        .field("enabledLastSpinStyle", &Module::enabledLastSpinStyle)
        .field("pickingObjects", &Module::pickingObjects)
        .method("pickButtonClicked", &Module::pickButtonClicked);
}

// Inactive children are searched too, so a button on a hidden object is still found. The result is
// null for a null object or one without a button, and callers must check for that.
Ref<PickGameButton> PickAndAddWildsToReelsModule::buttonOf(const Ref<SceneObject>& pickingObject)
{
    return pickingObject ? pickingObject->componentInChildren<PickGameButton>(Include::Inactive) : nullptr;
}

Routine PickAndAddWildsToReelsModule::executeOnPreSpin()
{
    if (pickGameShroud)
        pickGameShroud->setActive(true);
    if (const auto panel = SpinPanel::instance())
        panel->showSideInfo(false);
    showWildsAdded(totalWildsAdded);
    resetSymbolDroppedOnReelFlags();
    reelGame->clearOutcome();
    // Still true after an earlier spin's reveals, so it is cleared before the stage is held open
    // again.
    pickStageOver = false;
    isInputEnabled = true;
    pickMeController->reset();
    co_yield StartCoroutine(holdPickStageOpen(2));
}

Routine PickAndAddWildsToReelsModule::pickMeAnimCallback()
{
    // A pick closes the input, so no idle animation starts while the reveals are running.
    if (!isInputEnabled || pickingObjects.empty())
        co_return;
    const Ref<PickGameButton> button = buttonOf(pickingObjects[Random::range(0, pickingObjects.count())]);
    if (button)
        co_yield StartCoroutine(playPickMeAnimation(button->animator));
}

// Does nothing here. An override supplies the animation, and pickMeAnimCallback waits until it has
// finished.
Routine PickAndAddWildsToReelsModule::playPickMeAnimation(Ref<Animator>)
{
    co_return;
}

void PickAndAddWildsToReelsModule::pickButtonClicked(Ref<SceneObject> selectedButtonObj)
{
    if (isInputEnabled)
        StartCoroutine(revealPicks(selectedButtonObj));
}

void PickAndAddWildsToReelsModule::showWildsToAdd()
{
    if (wildsToAddLabel)
        wildsToAddLabel->setText(CommonText::formatNumber(wildsToAdd));
}

void PickAndAddWildsToReelsModule::showNumber(
    const Ref<PickGameButton>& button, int wilds, const Ref<UILabelStyle>& numberStyle)
{
    // Without a number label the word beside it is left untouched as well.
    if (!button->revealNumberLabel)
        return;
    button->revealNumberLabel->setText(CommonText::formatNumber(wilds));
    applyStyle(button->revealNumberLabel, numberStyle);
    // The word beside the number agrees with it: "1 WILD", "3 WILDS".
    if (button->multiplierLabel)
        button->multiplierLabel->setText(Localize::textUpper(wilds == 1 ? "symbol_wild" : "symbol_wilds"));
}

void PickAndAddWildsToReelsModule::showLastSpin(
    const Ref<PickGameButton>& button, bool isLastSpin, const Ref<UILabelStyle>& style)
{
    setLabelShown(button->extraLabel, isLastSpin);
    // A hidden label keeps its previous style, as the style matters only on the last spin.
    if (isLastSpin)
        applyStyle(button->extraLabel, style);
}

Routine PickAndAddWildsToReelsModule::revealPicks(Ref<SceneObject> selectedButtonObj)
{
    // Closed before the first wait, so a second press cannot start another reveal beside this one.
    isInputEnabled = false;
    const Ref<PickGameButton> picked = buttonOf(selectedButtonObj);
    if (!picked) {
        // Nothing that the stage knows was clicked: let the player pick again.
        isInputEnabled = true;
        co_return;
    }

    // A spin without the pick's data adds nothing, which the stage still shows, and closes.
    const Shared<JSON> pick = firstMutationOf(reelGame->peekNextOutcome());
    wildsToAdd = pick ? pick->getInt("picks.pick.wilds", 0) : 0;
    showWildsToAdd();
    const bool isLastSpin = pick && pick->getBool("picks.pick.last_spin", false);

    if (isLastSpin)
        endFreeSpinsAfterThisSpin();
    showLastSpin(picked, isLastSpin, enabledLastSpinStyle);
    showNumber(picked, wildsToAdd, enabledNumberStyle);
    if (picked->revealNumberOutlineLabel) {
        picked->revealNumberOutlineLabel->setText(CommonText::formatNumber(wildsToAdd));
        setObjectShown(picked->revealNumberOutlineLabel, true);
    }
    applyStyle(picked->multiplierLabel, enabledTextStyle);
    setObjectShown(picked->multiplierOutlineLabel, true);
    setObjectShown(picked->extraOutlineLabel, true);
    playPickingObjectReveal(picked->animator, isLastSpin, true);
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_REVEAL_OTHERS);

    // Objects beyond the server's reveals keep their covers.
    const List<Shared<JSON>> reveals = pick ? pick->getJsonArray("picks.reveals") : List<Shared<JSON>>{};
    // Counts the server's entries apart from index, because the picked object and objects without
    // a button use up none. With objects A, B and C, B picked and two entries, A shows entry 0 and
    // C shows entry 1.
    int revealed = 0;
    for (int index = 0; index < pickingObjects.count() && revealed < reveals.count(); ++index) {
        const Ref<PickGameButton> button = buttonOf(pickingObjects[index]);
        if (!button || button == picked)
            continue;
        const Shared<JSON>& reveal = reveals[revealed++];
        const bool isRevealLastSpin = reveal->getBool("last_spin", false);
        showNumber(button, reveal->getInt("wilds", 0), disabledNumberStyle);
        // Outlines go with the enabled styles of the picked object, so they are switched off on
        // the leftovers.
        setObjectShown(button->revealNumberOutlineLabel, false);
        setObjectShown(button->multiplierOutlineLabel, false);
        applyStyle(button->multiplierLabel, disabledTextStyle);
        setObjectShown(button->extraOutlineLabel, false);
        showLastSpin(button, isRevealLastSpin, disabledLastSpinStyle);
        playPickingObjectReveal(button->animator, isRevealLastSpin, false);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
    }
    // Comes after the wait that follows the last reveal. With two leftovers that is 1.5 + 2 * 0.5
    // = 3.5 - 1 = 2.5 seconds after the pick is shown.
    pickStageOver = true;
}

// Reverses what executeOnPreSpin did to the shroud and the side info.
Routine PickAndAddWildsToReelsModule::cleanupPickStage()
{
    if (pickGameShroud)
        pickGameShroud->setActive(false);
    if (const auto panel = SpinPanel::instance())
        panel->showSideInfo(true);
    co_return;
}

Routine PickAndAddWildsToReelsModule::executePreReelsStopSpinning()
{
    const Shared<JSON> pick = firstMutationOf(reelGame->outcome);
    // Without pick data the list is empty. The shroud is still raised and lowered around a count
    // over no positions.
    const List<List<int>> positions = pick ? pick->getIntListList("picks.pick.wild_positions") : List<List<int>>{};
    if (reelShroud)
        reelShroud->setActive(true);
    co_yield StartCoroutine(countWildsOntoReels(positions));
    if (reelShroud)
        reelShroud->setActive(false);
}

Routine PickAndAddWildsToReelsModule::dropSymbolEffectOnReel(int reelIndex)
{
    // Marks the reel as busy until the flash is over and the effect has been dealt with.
    isSymbolDroppedOnReel[reelIndex] = true;
    const Ref<SceneObject> root = reelGame->getReelRootsAt(reelIndex, -1, -1);
    // Without a template or a reel root there is no effect and no wild is placed, but the reel
    // still flashes.
    const Ref<SceneObject> effect =
        symbolEffectTemplate && root ? instantiate(symbolEffectTemplate, reelGame->transform()) : Ref<SceneObject>();
    if (effect) {
        effect->setActive(true);
        effect->transform()->setPosition(root->transform()->position() + Vec3{0, DROP_START_HEIGHT, 0});
        const float drop = Random::range(0.f, MOST_DROP_SHORTFALL) - DROP_START_HEIGHT;
        co_yield RuxoTweenYieldInstruction(
            Tween::moveBy(effect, Axes::y(drop), {.time = dropEffectTime, .ease = dropEffectEaseType}));
    }

    // Read now because the next step may destroy the effect.
    const Vec3 landed = effect ? effect->transform()->localPosition() : Vec3{};
    if (effect && !isDestroyingDropEffectAfterFlash)
        destroy(effect);
    if (effect)
        StartCoroutine(placeAndSlideSymbolOff(landed, reelIndex));
    // The symbol started above is not waited for, so it is placed and slides off while the flash
    // plays.
    co_yield StartCoroutine(playReelFlashAnimation(reelIndex));

    if (effect && isDestroyingDropEffectAfterFlash)
        destroy(effect);
    isSymbolDroppedOnReel[reelIndex] = false;
}

} // namespace casino
