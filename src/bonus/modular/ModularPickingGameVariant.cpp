/*
 * Plays a round in which the player taps items and the server's entries are handed out in order. A
 * tap reaches pickItemPressed, which takes the entry at pickIndex and starts itemClicked; that
 * lets the modules reveal the item, moves pickIndex on, and either opens the board for the next
 * pick or ends the round. At the end the items still hidden are matched with the round's reveals
 * through leftoverIndex, before the base class advances the game. _inputEnabled,
 * isInputEnabledToggling and isPickInProgress together decide whether a tap counts, so a change to
 * one of them has to be checked against the others.
 */
#include "bonus/modular/ModularPickingGameVariant.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/PickingGameRevealModule.h"
#include "bonus/portals/ModularPickPortal.h"
#include "core/animation/CommonAnimation.h"
#include "core/collections/CommonDataStructures.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ModularPickingGameVariant, ModularChallengeGameVariant);

void ModularPickingGameVariant::describe(Description<ModularPickingGameVariant>& type)
{
    using V = ModularPickingGameVariant;
    type.field("pickAnchors", &V::pickAnchors)
        .field("picksRemainingLabel", &V::picksRemainingLabel)
        .field("blockInputOnReveal", &V::blockInputOnReveal)
        .field("randomLeftoverRevealOrder", &V::randomLeftoverRevealOrder)
        .field("TIME_BETWEEN_LEFTOVERS_REVEALS", &V::TIME_BETWEEN_LEFTOVERS_REVEALS)
        .field("TIME_AFTER_LEFTOVER_REVEALS", &V::TIME_AFTER_LEFTOVER_REVEALS)
        .field("REVEAL_AUDIO", &V::REVEAL_AUDIO)
        .field("PICKME_ANIM_NAME", &V::PICKME_ANIM_NAME)
        .field("REFUSED_PICK_ANIM_NAME", &V::REFUSED_PICK_ANIM_NAME)
        .field("useCustomPerPickPickmeAnims", &V::useCustomPerPickPickmeAnims)
        .field("useRoundIndexForPickmeAnimSoundKey", &V::useRoundIndexForPickmeAnimSoundKey)
        .field("pickmeAnimSoundOverride", &V::pickmeAnimSoundOverride)
        .field("MIN_PICKME_ANIM_DELAY", &V::MIN_PICKME_ANIM_DELAY)
        .field("MAX_PICKME_ANIM_DELAY", &V::MAX_PICKME_ANIM_DELAY)
        .method("pickItemPressed", &V::pickItemPressed);
}

// Resets the state of an earlier round and collects the items, inactive ones included, in anchor
// order. The base init comes last for two reasons: it calls the modules' executeOnRoundInit, which
// can then find the items ready, and the outcome is moved into it, so the count check has to be
// done before.
void ModularPickingGameVariant::init(
    Shared<ModularChallengeGameOutcome> outcome, int roundIndex, Ref<ModularChallengeGame> parentGame)
{
    _inputEnabled = false;
    isInputEnabledToggling = false;
    isPickInProgress = false;
    pickIndex = 0;
    leftoverIndex = 0;
    itemList.clear();
    pickmeItemList.clear();
    for (const Ref<SceneObject>& anchor : pickAnchors) {
        const List<Ref<PickingGameBasePickItem>> items =
            anchor->componentsInChildren<PickingGameBasePickItem>(Include::Inactive);
        if (items.empty())
            logError("No PickItem component found under anchor: " + anchor->path() + " cannot init.");
        for (const Ref<PickingGameBasePickItem>& item : items) {
            // An item on the anchor itself is reported but still used like the others.
            if (item->sceneObject() == anchor) {
                logError("PickItem component found on anchor parent: " + anchor->path()
                    + " - PickItem components should be set on child objects!");
            }
            item->init(sceneObject());
            itemList.push_back(item);
            pickmeItemList.push_back(item);
        }
    }
    if (outcome && roundIndex < outcome->roundCount()) {
        // Each item needs one entry or reveal: 3 entries and 2 reveals call for 5 items. A
        // mismatch is only logged, and the round goes on with the items it has.
        if (const Shared<ModularChallengeGameOutcomeRound> round = outcome->rounds[roundIndex];
            round && itemList.count() != round->entryCount() + round->revealCount()) {
            logError(formatText("Pick count error: {0} pick items but {1} picks and reveals from server",
                itemList.count(), round->entryCount() + round->revealCount()));
        }
    }
    pickIndex = 0;
    pickMeController.emplace(MIN_PICKME_ANIM_DELAY, MAX_PICKME_ANIM_DELAY,
        CoroutineRepeater::CoroutineCallback{this, &ModularPickingGameVariant::pickMeAnimCallback});
    ModularChallengeGameVariant::init(std::move(outcome), roundIndex, std::move(parentGame));
}

// Input opens last, so taps made while the base class and the modules play their introductions
// take no pick.
Routine ModularPickingGameVariant::roundStart()
{
    updatePicksRemainingLabel();
    co_yield StartCoroutine(ModularChallengeGameVariant::roundStart());
    setInputEnabled(true);
}

// Closing takes effect at once, so taps are turned away while the modules react to it; opening
// takes effect only when the modules have finished. A call that comes during a change, or asks for
// the state already in force, is logged and dropped, not queued, so a caller can't count on it
// being applied later.
void ModularPickingGameVariant::setInputEnabled(bool isEnabled)
{
    if (isInputEnabledToggling) {
        logError("Changing input enabled while it's toggling.");
        return;
    }
    if (isEnabled == _inputEnabled) {
        logError(formatText("Tying to set inputEnabled to {0} when it's already set to {1}. Please clean this up.",
            isEnabled ? "True" : "False", _inputEnabled ? "True" : "False"));
        return;
    }
    isInputEnabledToggling = true;
    if (!isEnabled)
        _inputEnabled = false;
    StartCoroutine(setInputEnabledCoroutine(isEnabled));
}

Routine ModularPickingGameVariant::setInputEnabledCoroutine(bool isEnabled)
{
    co_yield StartCoroutine(isEnabled ? inputEnabledCoroutine() : inputDisabledCoroutine());
    // The flag is set before the toggling mark is cleared, so the next setInputEnabled call
    // compares against the finished state.
    _inputEnabled = isEnabled;
    isInputEnabledToggling = false;
}

Routine ModularPickingGameVariant::inputEnabledCoroutine()
{
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<PickingGameModule>();
        if (module && module->needsToExecuteOnInputEnabled())
            co_yield StartCoroutine(module->executeOnInputEnabled());
    }
}

Routine ModularPickingGameVariant::inputDisabledCoroutine()
{
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<PickingGameModule>();
        if (module && module->needsToExecuteOnInputDisabled())
            co_yield StartCoroutine(module->executeOnInputDisabled());
    }
}

void ModularPickingGameVariant::update()
{
    ModularChallengeGameVariant::update();
    // The pick-me timer runs only while the player can pick, so closing input also holds back the
    // idle animations.
    if (_inputEnabled && didInit && pickMeController)
        pickMeController->update();
}

// The first rule that fits wins: the override, then the portal's key, then the key numbered by
// round, then the plain key. Numbers start at 2, because round 0 uses the plain key: roundIndex 1
// adds "2" and roundIndex 2 adds "3".
std::string ModularPickingGameVariant::pickMeSoundKey() const
{
    if (!pickmeAnimSoundOverride.empty())
        return pickmeAnimSoundOverride;
    if (gameParent.as<ModularPickPortal>())
        return BONUS_PORTAL_PICKME_ANIM_SOUND_KEY;
    if (useRoundIndexForPickmeAnimSoundKey && roundIndex != 0)
        return PICKME_ANIM_SOUND_KEY + std::to_string(roundIndex + 1);
    return PICKME_ANIM_SOUND_KEY;
}

// Draws one item at random from those not yet taken. If the item has no animator or is already
// revealed, this turn passes without sound or animation and no other item is drawn.
Routine ModularPickingGameVariant::pickMeAnimCallback()
{
    if (!_inputEnabled || pickmeItemList.empty())
        co_return;
    const Ref<PickingGameBasePickItem> item = pickmeItemList[Random::range(0, pickmeItemList.count())];
    if (!item || !item->pickAnimator || item->isRevealed)
        co_return;
    Audio::play(Audio::soundMap(pickMeSoundKey()), 1);
    if (useCustomPerPickPickmeAnims)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(item->pickAnimator, item->PICKME_ANIMATION));
    else if (!PICKME_ANIM_NAME.empty())
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(item->pickAnimator, PICKME_ANIM_NAME));
}

// The item tapped doesn't decide the result: the third accepted tap gets the third entry,
// whichever item it lands on. The entry is passed on to itemClicked, so the reveal keeps working
// with it after pickIndex has moved.
void ModularPickingGameVariant::pickItemPressed(Ref<SceneObject> pickObject)
{
    const Ref<PickingGameBasePickItem> item = pickObject->component<PickingGameBasePickItem>();
    if (!_inputEnabled || isPickInProgress) {
        refusePick(item);
        return;
    }
    const Shared<ModularChallengeGameOutcomeEntry> entry = getCurrentPickOutcome();
    // Without blocking input, a tap before the last pick has moved on would take its entry again, and one after the
    // round's picks would take a pick that the server never gave.
    if (isPickInProgress || !entry)
        return;
    isPickInProgress = true;
    // Once out of this list the item gets no more pick-me animations, and refusePick no longer
    // answers taps on it.
    pickmeItemList.remove(item);
    if (blockInputOnReveal)
        setInputEnabled(false);
    StartCoroutine(itemClicked(item, entry));
}

void ModularPickingGameVariant::refusePick(const Ref<PickingGameBasePickItem>& item) const
{
    // Only an item that could still be picked, while an earlier pick is under way: the tap takes nothing, but shows
    // that it was seen.
    const bool isPickUnderWay = isPickInProgress || pickIndex > 0;
    // Before the first pick of a round a refused tap stays silent, since pickIndex is 0 and no
    // pick is in progress. That covers taps made during the round's introduction.
    if (!item || item->isRevealed || !pickmeItemList.contains(item) || !isPickUnderWay
        || REFUSED_PICK_ANIM_NAME.empty())
        return;
    if (item->pickAnimator && item->pickAnimator->hasState(REFUSED_PICK_ANIM_NAME))
        item->pickAnimator->play(REFUSED_PICK_ANIM_NAME);
}

// Carries one pick from the tap to the next pick or the end of the round. The pick is consumed
// before the modules run, so the remaining count drops as the reveal starts and not after it.
Routine ModularPickingGameVariant::itemClicked(
    Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> pickData)
{
    gameParent->consumePicks(1);
    updatePicksRemainingLabel();
    Audio::play(Audio::soundMap(REVEAL_AUDIO), 1);
    updatePicksRemainingLabel();

    // Modules that only animate a pick run beside the one that reveals it; only a second reveal is a fault.
    bool isHandled = false;
    bool isRevealed = false;
    std::string handledBy;
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<PickingGameModule>();
        if (!module || !module->needsToExecuteOnItemClick(pickData))
            continue;
        // Among the modules that accept the pick, just those derived from PickingGameRevealModule
        // count as revealing it. Two of them cause a warning, but both still run, one after the
        // other.
        const bool isReveal = static_cast<bool>(module.as<PickingGameRevealModule>());
        if (isReveal && isRevealed) {
            logWarning("ModularPickingGameVariant.itemClicked() - " + pickItem->sceneObject()->name()
                + " is getting revealed by more than one modules, modules so far: " + handledBy);
        }
        co_yield StartCoroutine(module->executeOnItemClick(pickItem));
        isHandled = true;
        isRevealed |= isReveal;
        handledBy += module->componentType()->name() + ",";
    }
    if (!isHandled) {
        logError("ModularPickingGameVariant.itemClicked() - " + pickItem->sceneObject()->name()
            + " didn't have any modules triggered for it!");
        co_yield nullptr;
    }

    // Not waited for: the check below reads pickIndex, so this relies on advancePick running up to
    // its first yield as soon as it is started. The modules' own work for the advance may go on
    // beside what follows.
    StartCoroutine(advancePick());
    isPickInProgress = false;
    updatePicksRemainingLabel();
    // With 3 entries, the third pick moves pickIndex to 3, where there is no entry, and the round
    // ends. Until then the board opens again here, if it was closed for the reveal.
    if (getCurrentPickOutcome()) {
        if (blockInputOnReveal)
            setInputEnabled(true);
        co_return;
    }
    // What the board allowed beyond this pick goes with the round that the pick ended.
    gameParent->forfeitPicksLeftInRound(roundIndex);
    updatePicksRemainingLabel();
    // Asked before roundEnd, because roundEnd advances the game and the answer afterwards would no
    // longer be about this round.
    const bool wasGameEnding = gameParent->willAdvanceRoundEndGame();
    co_yield StartCoroutine(roundEnd());
    if (!wasGameEnding && blockInputOnReveal)
        setInputEnabled(true);
}

Routine ModularPickingGameVariant::advancePick()
{
    ++pickIndex;
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<PickingGameModule>();
        if (module && module->needsToExecuteOnAdvancePick())
            co_yield StartCoroutine(module->executeOnAdvancePick());
    }
}

// The leftovers are shown before the base class runs its delay, its modules and advanceRound, as
// it may hide the object on the way.
Routine ModularPickingGameVariant::roundEnd()
{
    co_yield StartCoroutine(revealRoundEnd());
    co_yield StartCoroutine(ModularChallengeGameVariant::roundEnd());
}

Routine ModularPickingGameVariant::revealRoundEnd()
{
    const List<Ref<PickingGameBasePickItem>> leftoverItems = getLeftoverList();
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<PickingGameRevealModule>();
        if (module && module->needsToExecuteOnRevealRoundEnd())
            co_yield StartCoroutine(module->executeOnRevealRoundEnd(leftoverItems));
    }
    // showLeftovers builds its list anew, so items that a module has just marked as revealed are
    // not revealed a second time.
    co_yield StartCoroutine(showLeftovers());
}

// Starts the reveals one after another with a pause between them, so they can overlap, then waits
// for each so that a slow one isn't cut off by the end of the round.
Routine ModularPickingGameVariant::showLeftovers()
{
    List<Ref<PickingGameBasePickItem>> leftovers = getLeftoverList();
    if (randomLeftoverRevealOrder)
        CommonDataStructures::shuffleList(leftovers);
    List<Shared<RuxoCoroutine>> reveals;
    for (int i = 0; i < leftovers.count(); ++i) {
        // The entry is fetched before leftoverIndex moves on, which gives each item its own
        // reveal. With 4 leftovers and 3 reveals, the fourth item is handed null.
        reveals.push_back(StartCoroutine(revealLeftover(leftovers[i], getCurrentLeftoverOutcome())));
        ++leftoverIndex;
        co_yield StartCoroutine(revealLeftoverWait->wait(TIME_BETWEEN_LEFTOVERS_REVEALS));
    }
    for (int i = 0; i < reveals.count(); ++i)
        co_yield reveals[i];
    revealLeftoverWait->reset();
    co_yield RuxoWaitForSeconds(TIME_AFTER_LEFTOVER_REVEALS);
}

Routine ModularPickingGameVariant::revealLeftover(
    Ref<PickingGameBasePickItem> leftover, Shared<ModularChallengeGameOutcomeEntry> leftoverOutcome)
{
    pickmeItemList.remove(leftover);
    bool isRevealed = false;
    for (int i = 0; i < cachedAttachedModules.count(); ++i) {
        const auto module = cachedAttachedModules[i].as<PickingGameRevealModule>();
        if (!module || !module->needsToExecuteOnRevealLeftover(leftoverOutcome))
            continue;
        if (leftover->isRevealed)
            logWarning(formatText(
                "{0} is getting revealed by more than one ChallengeGameModule.", leftover->sceneObject()->name()));
        co_yield StartCoroutine(module->executeOnRevealLeftover(leftover));
        // Marked here, after the module has finished, so a second module that accepts the same
        // leftover meets the warning above, and getLeftoverList no longer returns the item.
        leftover->isRevealed = isRevealed = true;
    }
    if (!isRevealed)
        logWarning(formatText("{0} was not revealed by any ChallengeGameModules.", leftover->sceneObject()->name()));
}

ModularChallengeGameOutcome::Entries ModularPickingGameVariant::getPickOutcomeList() const
{
    // A round without entries gives an empty list, so getCurrentPickOutcome answers null and the
    // tap is ignored. The round itself must exist.
    return getCurrentRoundOutcome()->entries.value_or(ModularChallengeGameOutcome::Entries{});
}

// Tells two cases apart: no value means that the outcome has no such round, while an empty list
// means a round without picks.
std::optional<ModularChallengeGameOutcome::Entries> ModularPickingGameVariant::getPickOutcomeList(
    int outcomeIndex) const
{
    if (outcomeIndex >= outcome->roundCount() || !outcome->rounds[outcomeIndex])
        return std::nullopt;
    return outcome->rounds[outcomeIndex]->entries.value_or(ModularChallengeGameOutcome::Entries{});
}

Shared<ModularChallengeGameOutcomeEntry> ModularPickingGameVariant::getCurrentPickOutcome() const
{
    const ModularChallengeGameOutcome::Entries entries = getPickOutcomeList();
    return pickIndex < entries.count() ? entries[pickIndex] : nullptr;
}

Shared<ModularChallengeGameOutcomeEntry> ModularPickingGameVariant::getLastPickOutcome() const
{
    return getPickOutcomeList().back();
}

Shared<ModularChallengeGameOutcomeEntry> ModularPickingGameVariant::getCurrentLeftoverOutcome() const
{
    const Shared<ModularChallengeGameOutcomeRound> round = getCurrentRoundOutcome();
    return leftoverIndex < round->revealCount() ? (*round->reveals)[leftoverIndex] : nullptr;
}

bool ModularPickingGameVariant::consumeCurrentLeftoverOutcome()
{
    const Shared<ModularChallengeGameOutcomeRound> round = getCurrentRoundOutcome();
    if (round->revealCount() == 0)
        return false;
    round->reveals->removeAt(leftoverIndex);
    return true;
}

// Returns a new list in the order of itemList, so showLeftovers can shuffle it without disturbing
// the board's own order.
List<Ref<PickingGameBasePickItem>> ModularPickingGameVariant::getLeftoverList() const
{
    List<Ref<PickingGameBasePickItem>> leftovers;
    for (const Ref<PickingGameBasePickItem>& item : itemList) {
        if (!item->isRevealed)
            leftovers.push_back(item);
    }
    return leftovers;
}

// Offers the picks not yet made as leftovers. advancePick goes first so that the current entry
// isn't copied: with 5 entries and pickIndex at 1, the index becomes 2 and the entries at 2, 3 and
// 4 are appended after the existing reveals. The entries list keeps them as well.
void ModularPickingGameVariant::transferPicksToLeftovers()
{
    StartCoroutine(advancePick());
    const Shared<ModularChallengeGameOutcomeRound> round = getCurrentRoundOutcome();
    // The list of reveals is optional, so an empty one is created before entries are added to it.
    if (!round->reveals)
        round->reveals.emplace();
    for (int i = pickIndex; i < round->entryCount(); ++i)
        round->reveals->push_back((*round->entries)[i]);
}

int ModularPickingGameVariant::getPicksRemaining() const
{
    return gameParent->getDisplayedPicksRemaining();
}

// The number comes from the parent game, not from pickIndex, so this has to be called again
// whenever the parent's count changes, as after consumePicks and forfeitPicksLeftInRound.
void ModularPickingGameVariant::updatePicksRemainingLabel()
{
    if (picksRemainingLabel)
        picksRemainingLabel->setText(CommonText::formatNumber(getPicksRemaining()));
}

} // namespace casino
