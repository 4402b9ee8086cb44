/*
 * Runs free spins in two phases, divided by a pick. While endlessMode is set, stops go straight to
 * the base handling, until a spin's first mutation carries reveals and starts the pick. The pick's
 * coroutines then hand on to one another: objects fly in, one is chosen, its amount becomes the
 * spins remaining, the other values are shown, and only then is the pick spin's own stop handled.
 * Later stops first write the sticky symbols of the pick's spin, then their own trigger symbols,
 * onto the reels.
 */
#include "slots/games/variants/SpinPickFreeSpins.h"

#include "bonus/BonusSpinPanel.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/tweens/PositionTween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/modules/picks/FreeSpinCountPick.h"

namespace casino {

namespace {

const Color unpickedColor{0.5f, 0.5f, 0.5f, 1};

} // namespace

REGISTER_COMPONENT(SpinPickFreeSpins, FreeSpinGame);

void SpinPickFreeSpins::describe(Description<SpinPickFreeSpins>& type)
{
    type.field("pickemObjects", &SpinPickFreeSpins::pickemObjects)
        .field("revealTexts", &SpinPickFreeSpins::revealTexts)
        .field("revealTrail", &SpinPickFreeSpins::revealTrail)
        .field("shroud", &SpinPickFreeSpins::shroud)
        .field("TIME_MOVE_IN_PICKEM_OBJECTS", &SpinPickFreeSpins::TIME_MOVE_IN_PICKEM_OBJECTS)
        .field("REVEAL_TRAVEL_SOUND", &SpinPickFreeSpins::REVEAL_TRAVEL_SOUND)
        .field("REVEAL_AMOUNT_LANDED_SOUND", &SpinPickFreeSpins::REVEAL_AMOUNT_LANDED_SOUND)
        .field("REVEAL_AMOUNT_LANDED_VO", &SpinPickFreeSpins::REVEAL_AMOUNT_LANDED_VO)
        .field("REVEAL_OTHER_SOUND", &SpinPickFreeSpins::REVEAL_OTHER_SOUND)
        .method("pickemClicked", &SpinPickFreeSpins::pickemClicked);
}

void SpinPickFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    mutationManager->isLingering = false;
    endlessMode = true;
    // The number of spins is unknown until the pick, so the counter shows a dash in place of the
    // base's figure.
    BonusSpinPanel::instance()->spinCountLabel->setText("-");
}

// Null for a spin without mutations, which callers test for.
Shared<StandardMutation> SpinPickFreeSpins::firstMutation() const
{
    const auto& all = mutationManager->mutations;
    return all.empty() ? nullptr : all.front().as<StandardMutation>();
}

void SpinPickFreeSpins::reelsStoppedCallback()
{
    // Must come first, because firstMutation() reads the list that this call fills.
    mutationManager->setMutationsFromOutcome(outcome->getJsonObject());
    if (const auto mutation = firstMutation()) {
        mutations = mutation;
        // Returning here holds back the base callback for this spin; revealOtherPickems() makes
        // that call when the pick is over.
        if (!mutation->reveals.empty()) {
            stickyMutation = mutation;
            StartCoroutine(startPickem());
            return;
        }
    }

    if (endlessMode)
        FreeSpinGame::reelsStoppedCallback();
    else
        StartCoroutine(postPickemReelStoppedCallback());
}

// Brings the objects in one at a time, with a wait after each, and opens the pick only when the
// last has arrived. The value labels are hidden in the same step, with no frame between.
Routine SpinPickFreeSpins::startPickem()
{
    shroud->setActive(true);
    for (int index = 0; index < pickemObjects.count(); ++index) {
        flyIn(pickemObjects[index]);
        co_yield StartCoroutine(revealWait->wait(TIME_MOVE_IN_PICKEM_OBJECTS));
    }

    offerPicks();
    for (const Ref<Label>& label : revealTexts)
        label->sceneObject()->setActive(false);
}

void SpinPickFreeSpins::flyIn(const Ref<SceneObject>& pickObject) const
{
    FreeSpinCountPick::flyIn(pickObject, TIME_MOVE_IN_PICKEM_OBJECTS);
    // Keeps taps out until offerPicks() turns the colliders back on for all the objects together.
    CommonSceneObject::setObjectCollidersEnabled(pickObject, false);
}

void SpinPickFreeSpins::offerPicks()
{
    setPicksEnabled(true);
    isPickOffered = true;
    // Restarted here so that the idle time counts from the opening of the pick and not from the
    // fly-in.
    pickIdle.restart();
}

void SpinPickFreeSpins::update()
{
    FreeSpinGame::update();
    // The pick only shows the count that the server chose, so under autospins one is made for the player.
    if (!isPickOffered || !pickIdle.hasPassed())
        return;
    // If no object can be picked, the offer stays open and the next update tries again. A
    // successful pick clears isPickOffered, so this does not fire twice.
    if (const Ref<SceneObject> pick = AutospinIdle::pickAmong(pickemObjects))
        pickemClicked(pick);
}

void SpinPickFreeSpins::setPicksEnabled(bool isEnabled) const
{
    for (const Ref<SceneObject>& pickObject : pickemObjects)
        CommonSceneObject::setObjectCollidersEnabled(pickObject, isEnabled);
}

// Shared by taps and the idle pick. An object that is not in the list is logged and leaves the
// pick open, since the return comes before anything is switched off.
void SpinPickFreeSpins::pickemClicked(Ref<SceneObject> clicked)
{
    const int index = pickemObjects.indexOf(clicked);
    if (index < 0) {
        const std::string name = clicked ? clicked->name() : "null";
        logError(formatText("Couldn't find {0} in pickemObjects of Length {1}", name, pickemObjects.count()));
        return;
    }
    // Closed before the reveal starts, so that neither a second tap nor the idle timer can begin
    // another one.
    setPicksEnabled(false);
    isPickOffered = false;
    StartCoroutine(revealPickem(index));
}

// The amount comes from the reveals of the pick's spin and does not depend on the object tapped;
// the index only decides where it is shown.
int SpinPickFreeSpins::pickedAmount() const
{
    return FreeSpinCountPick::pickedAmount(stickyMutation->reveals);
}

// Shows the amount on the picked object, sends the trail to the counter if there is one, and then
// turns the amount into the spins remaining. Without a trail the count lands at once.
Routine SpinPickFreeSpins::revealPickem(int index)
{
    const int amount = pickedAmount();
    showValue(index, amount);
    if (revealTrail)
        co_yield StartCoroutine(flyTrailToCounter(index));

    Audio::play(REVEAL_AMOUNT_LANDED_SOUND);
    Audio::play(REVEAL_AMOUNT_LANDED_VO);
    if (revealTrail)
        revealTrail->setActive(false);

    setNumberOfFreespinsRemaining(amount);
    BonusSpinPanel::instance()->spinCountLabel->setText(std::to_string(amount));
    // From now on stops take the postPickemReelStoppedCallback() path, which puts the sticky
    // symbols back.
    endlessMode = false;

    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEAL_AMOUNT_LAND);
    // Started without being waited for, so this coroutine ends while the other values are still
    // being shown.
    StartCoroutine(revealOtherPickems());
}

Routine SpinPickFreeSpins::flyTrailToCounter(int index)
{
    revealTrail->setActive(true);
    // The trail takes its start from the picked label, so this comes before it moves under the
    // counter's parent, where the tween carries it to the zero position.
    revealTrail->transform()->setPosition(revealTexts[index]->transform()->position());
    revealTrail->transform()->setParent(BonusSpinPanel::instance()->spinCountLabel->transform()->parent());
    PositionTween::begin(revealTrail, TIME_MOVE_REVEAL_AMOUNT, {});
    Audio::play(REVEAL_TRAVEL_SOUND);
    // As long as the tween, so the landing sounds in revealPickem() come as the trail arrives.
    co_yield RuxoWaitForSeconds(TIME_MOVE_REVEAL_AMOUNT);
}

// Gives -1 once every object is hidden, and the caller then skips the remaining reveals.
int SpinPickFreeSpins::firstShownPick() const
{
    for (int index = 0; index < pickemObjects.count(); ++index) {
        if (pickemObjects[index]->isActiveSelf())
            return index;
    }
    return -1;
}

// Hands the values that were not selected to the objects still showing, from the front of the
// list. With three objects, the middle one picked and hidden, and reveals of 10 (selected), 5 and
// 8, the 5 goes to object 0 and the 8 to object 2.
Routine SpinPickFreeSpins::revealOtherPickems()
{
    // A copy of the list, so the loop does not depend on stickyMutation staying the same across
    // its waits.
    const List<Shared<Reveal>> reveals = stickyMutation->reveals;
    for (const Shared<Reveal>& reveal : reveals) {
        const int index = firstShownPick();
        if (reveal->selected || index < 0)
            continue;
        // revealOtherPickem() has to hide its object before the next turn, or firstShownPick()
        // would return the same index again. An override must keep to that.
        StartCoroutine(revealOtherPickem(index, reveal->value));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
    }
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);

    cleanUpPickem();
    co_yield StartCoroutine(mutateMainLine());
    // The stop that reelsStoppedCallback() held back, made after the sticky symbols are written so
    // that the base handling finds them in place.
    FreeSpinGame::reelsStoppedCallback();
}

Routine SpinPickFreeSpins::revealOtherPickem(int index, int64_t value)
{
    showValue(index, value);
    const Ref<Label> label = revealTexts[index];
    // The effect and the colour mode are reset along with the colour, so the label is plain grey
    // and stands apart from the picked value.
    label->setColor(unpickedColor);
    label->effectStyle = Label::Effect::None;
    label->colorMode = Label::ColorMode::Solid;

    pickemObjects[index]->setActive(false);
    Audio::play(REVEAL_OTHER_SOUND);
    co_yield nullptr;
}

void SpinPickFreeSpins::showValue(int index, int64_t value)
{
    // The placeholder stands for itself, since a machine's setRevealText() fills it in.
    setRevealText(index, value, Localize::textUpper("{0}_free_spins", "{0}"));
    revealTexts[index]->sceneObject()->setActive(true);
}

// The hook for machines that word the value differently. The format keeps its placeholder, so a
// format of "{0} SPINS" with 8 becomes "8 SPINS".
void SpinPickFreeSpins::setRevealText(int index, int64_t value, const std::string& format)
{
    revealTexts[index]->setText(formatText(format, value));
}

void SpinPickFreeSpins::cleanUpPickem()
{
    shroud->setActive(false);
    for (const Ref<SceneObject>& pickObject : pickemObjects)
        pickObject->setActive(false);
    for (const Ref<Label>& label : revealTexts)
        label->sceneObject()->setActive(false);
}

Routine SpinPickFreeSpins::postPickemReelStoppedCallback()
{
    // The pick's symbols go first and this spin's own second, so the newer name stands where both
    // write to a cell.
    co_yield StartCoroutine(mutateMainLine());
    co_yield StartCoroutine(handleTWSymbols());
    co_yield RuxoWaitForSeconds(TIME_AFTER_ALL_TW_LAND);
    FreeSpinGame::reelsStoppedCallback();
}

Routine SpinPickFreeSpins::mutateMainLine()
{
    // Passes the changed-only flag, unlike handleTWSymbols(), which writes all the names of its
    // mutation.
    applyTriggerSymbols(stickyMutation, Cells::Changed);
    co_yield nullptr;
}

Routine SpinPickFreeSpins::handleTWSymbols()
{
    // The server paid a spin without mutations as it landed, so an earlier spin's wilds must not come back.
    applyTriggerSymbols(firstMutation(), Cells::All);
    co_yield nullptr;
}

void SpinPickFreeSpins::applyTriggerSymbols(const Shared<StandardMutation>& mutation, Cells cells)
{
    // A null mutation leaves the reels as they stopped.
    if (mutation)
        ReelHelpers::writeNamesFromBottom(Ref<ReelGame>(this), mutation->triggerSymbolNames, cells == Cells::Changed);
}

} // namespace casino
