/*
 * Runs a pick whose prize becomes the number of free spins left. When the reels stop and the first
 * mutation brings reveals, the hook stages objects and music, then stays in `startPickem` until
 * `pickEmDone` is set. A click leads from `pickemClicked` through `revealPickem` and
 * `revealOtherPickems` to `cleanUpPickem`, which sets that flag. `inputEnabled` governs both the
 * clicks and the pick-me loop, and `mutations` is a member because the click's routines read it
 * after the hook has stored it. Apart from the pick, the payline and pre-spin hooks hide and
 * restore the symbols of the listed reels.
 */
#include "slots/modules/picks/PickAndAddFreeSpinsModule.h"

#include "core/Common.h"
#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolLayerReorganizer.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/picks/FreeSpinCountPick.h"

namespace casino {

namespace {

/// Draws past this many repeats give up: the template has too few objects with animations to take turns.
constexpr int MOST_PICK_ME_DRAWS = 64;

} // namespace

REGISTER_COMPONENT(PickAndAddFreeSpinsModule, SlotModule);

void PickAndAddFreeSpinsModule::PickItem::describe(Description<PickItem>& type)
{
    type.field("go", &PickItem::go).field("colorText", &PickItem::colorText).field("greyText", &PickItem::greyText);
}

void PickAndAddFreeSpinsModule::describe(Description<PickAndAddFreeSpinsModule>& type)
{
    using Module = PickAndAddFreeSpinsModule;
    type.field("pickemObjects", &Module::pickemObjects)
        .field("animationDefinitionsByPick", &Module::animationDefinitionsByPick)
        .field("tweenPickems", &Module::tweenPickems)
        .field("TIME_BEFORE_INPUT_ENABLE", &Module::TIME_BEFORE_INPUT_ENABLE)
        .field("TIME_BEFORE_START_PICK_EM", &Module::TIME_BEFORE_START_PICK_EM)
        .field("TIME_BEFORE_REEL_STOP_ACTIVATION", &Module::TIME_BEFORE_REEL_STOP_ACTIVATION)
        .field("TIME_MOVE_REVEAL_AMOUNT", &Module::TIME_MOVE_REVEAL_AMOUNT)
        .field("TIME_AFTER_REVEAL_AMOUNT_LAND", &Module::TIME_AFTER_REVEAL_AMOUNT_LAND)
        .field("TIME_BETWEEN_REVEALS", &Module::TIME_BETWEEN_REVEALS)
        .field("TIME_AFTER_REVEALS", &Module::TIME_AFTER_REVEALS)
        .field("objectsToActivateAtReelStop", &Module::objectsToActivateAtReelStop)
        .field("objectsToActivateAtStart", &Module::objectsToActivateAtStart)
        .field("objectsToDeactivateAtCleanup", &Module::objectsToDeactivateAtCleanup)
        .field("PICKEM_START_SOUND", &Module::PICKEM_START_SOUND)
        .field("PICKEM_START_SOUND_DELAY", &Module::PICKEM_START_SOUND_DELAY)
        .field("TW_EXPAND_SOUND", &Module::TW_EXPAND_SOUND)
        .field("PICKEM_TW_EXPAND_SOUND_DELAY", &Module::PICKEM_TW_EXPAND_SOUND_DELAY)
        .field("PICKME_SOUND", &Module::PICKME_SOUND)
        .field("TIME_MOVE_IN_PICKEM_OBJECTS", &Module::TIME_MOVE_IN_PICKEM_OBJECTS)
        .field("REVEAL_TRAVEL_SOUND", &Module::REVEAL_TRAVEL_SOUND)
        .field("REVEAL_AMOUNT_LANDED_SOUND", &Module::REVEAL_AMOUNT_LANDED_SOUND)
        .field("REVEAL_AMOUNT_LANDED_VO", &Module::REVEAL_AMOUNT_LANDED_VO)
        .field("REVEAL_OTHER_SOUND", &Module::REVEAL_OTHER_SOUND)
        .field("REVEAL_PICKED_SOUND", &Module::REVEAL_PICKED_SOUND)
        .field("BG_MUSIC", &Module::BG_MUSIC)
        .field("BASE_BG_MUSIC", &Module::BASE_BG_MUSIC)
        .field("INTRO_VO", &Module::INTRO_VO)
        .field("shouldHideReelSymbols", &Module::shouldHideReelSymbols)
        .field("changeBackgroundMusicAfterPickemShown", &Module::changeBackgroundMusicAfterPickemShown)
        .field("reelIds", &Module::reelIds)
        .method("pickemClicked", &Module::pickemClicked);
}

void PickAndAddFreeSpinsModule::onCreate()
{
    SlotModule::onCreate();
    freeSpinGame = reelGame.as<FreeSpinGame>();
}

void PickAndAddFreeSpinsModule::playMapped(const std::string& key, float delay)
{
    // An empty key means no sound, so callers pass optional template keys without checking them.
    if (key.empty())
        return;
    const std::string mapped = Audio::soundMap(key);
    if (delay > 0)
        Audio::playWithDelay(mapped, delay);
    else
        Audio::play(mapped);
}

// Matches animation definitions to pick objects by position and gives null when that list is the
// shorter one. Callers take null as an object without animations. The pointer leads into the
// module's own list, so it holds only while that list is not changed.
const AnimationDefinitions* PickAndAddFreeSpinsModule::definitionsOf(int index) const
{
    return index >= 0 && index < animationDefinitionsByPick.count() ? &animationDefinitionsByPick[index] : nullptr;
}

Routine PickAndAddFreeSpinsModule::executeOnReelsStoppedCallback()
{
    // Without a mutation manager an empty list stands in, so one test covers both cases.
    const auto& all = reelGame->mutationManager ? reelGame->mutationManager->mutations : List<Shared<MutationBase>>{};
    if (all.empty())
        co_return;
    // Only the first mutation is considered; the null test below covers one of another type.
    mutations = all.front().as<StandardMutation>();
    // The pick may come with a later spin.
    if (!mutations || mutations->reveals.empty())
        co_return;

    // The flag decides when the pick's music starts: here, ahead of both waits, or further down
    // once the start objects are shown. Exactly one of the two tests passes.
    if (!changeBackgroundMusicAfterPickemShown)
        Audio::switchMusicKeyImmediate(Audio::soundMap(BG_MUSIC), MUSIC_FADE_OUT);
    co_yield RuxoWaitForSeconds(TIME_BEFORE_REEL_STOP_ACTIVATION);
    activateReelStopOjbects();
    playMapped(TW_EXPAND_SOUND, PICKEM_TW_EXPAND_SOUND_DELAY);

    co_yield RuxoWaitForSeconds(TIME_BEFORE_START_PICK_EM);
    activateStartOjbects();
    // Endless mode ends before the pick starts, since `revealPickem` will set a definite number of
    // remaining spins.
    if (freeSpinGame)
        freeSpinGame->endlessMode = false;
    if (changeBackgroundMusicAfterPickemShown)
        Audio::switchMusicKeyImmediate(Audio::soundMap(BG_MUSIC), MUSIC_FADE_OUT);
    co_yield StartCoroutine(startPickem());
}

void PickAndAddFreeSpinsModule::activateStartOjbects()
{
    playMapped(PICKEM_START_SOUND, PICKEM_START_SOUND_DELAY);
    for (const Ref<SceneObject>& object : objectsToActivateAtStart) {
        if (object)
            object->setActive(true);
    }
}

void PickAndAddFreeSpinsModule::activateReelStopOjbects()
{
    for (const Ref<SceneObject>& object : objectsToActivateAtReelStop) {
        if (object)
            object->setActive(true);
    }
}

Routine PickAndAddFreeSpinsModule::startPickem()
{
    playMapped(INTRO_VO);
    if (tweenPickems) {
        for (int index = 0; index < pickemObjects.count(); ++index) {
            FreeSpinCountPick::flyIn(pickemObjects[index].go, TIME_MOVE_IN_PICKEM_OBJECTS);
            // Asks for the same time as the fly-in just started, so the objects enter one after
            // another rather than together.
            co_yield StartCoroutine(revealWait->wait(TIME_MOVE_IN_PICKEM_OBJECTS));
        }
    }
    co_yield RuxoWaitForSeconds(TIME_BEFORE_INPUT_ENABLE);
    // Has to be set before the pick-me routine starts, because its loop tests the flag on entry
    // and would otherwise end at once.
    inputEnabled = true;
    StartCoroutine(pickMeAnimator());
    // Holds the reel-stop hook open for as long as the player takes and until the reveals after
    // the click are over.
    while (!pickEmDone)
        co_yield nextFrame;
}

// Invites the player by animating one random object after another, without the same one twice in a
// row where there is a choice. A click clears `inputEnabled`, and the loop ends at its next test,
// after the animation under way.
Routine PickAndAddFreeSpinsModule::pickMeAnimator()
{
    int previous = -1;
    while (inputEnabled && !pickemObjects.empty()) {
        int index = -1;
        // With a single object, index 0 plays once; after that each draw equals `previous`, and 64
        // failed draws end the routine instead of spinning forever within a frame.
        for (int draw = 0; draw < MOST_PICK_ME_DRAWS && index < 0; ++draw) {
            const int drawn = Random::range(0, pickemObjects.count());
            if (drawn == previous)
                continue;
            if (!definitionsOf(drawn)) {
                // An object without definitions still counts as the last one drawn. With objects 0
                // and 1, of which only 0 has definitions, drawing 1 sets `previous` to 1, and 0
                // may then play again.
                previous = drawn;
                continue;
            }
            index = drawn;
        }
        if (index < 0)
            co_return;
        previous = index;
        playMapped(PICKME_SOUND);
        co_yield StartCoroutine(playSceneAnimations(definitionsOf(index), PickemPlayType::PickMe, 0));
    }
}

void PickAndAddFreeSpinsModule::pickemClicked(Ref<SceneObject> go)
{
    if (!inputEnabled)
        return;
    for (int index = 0; index < pickemObjects.count(); ++index) {
        if (pickemObjects[index].go == go) {
            // Cleared before the reveal starts, so further clicks are ignored and only one reveal
            // chain runs. A click on an object that is not in the list leaves input open.
            inputEnabled = false;
            playMapped(REVEAL_PICKED_SOUND);
            StartCoroutine(revealPickem(index));
            return;
        }
    }
}

Routine PickAndAddFreeSpinsModule::revealPickem(int indexArray)
{
    // The prize comes from the server's selected reveal, not from the object clicked: the index
    // only decides where the amount appears.
    const int amount = FreeSpinCountPick::pickedAmount(mutations->reveals);
    if (const Ref<LabelWrapperComponent>& text = pickemObjects[indexArray].colorText)
        text->setText(std::to_string(amount));
    if (const AnimationDefinitions* definitions = definitionsOf(indexArray)) {
        playMapped(REVEAL_TRAVEL_SOUND);
        // The amount goes along as the parameter, so a template can give particular prizes an
        // animation of their own.
        co_yield StartCoroutine(playSceneAnimations(definitions, PickemPlayType::Reveal, amount));
    }
    co_yield RuxoWaitForSeconds(TIME_MOVE_REVEAL_AMOUNT);

    playMapped(REVEAL_AMOUNT_LANDED_SOUND);
    playMapped(REVEAL_AMOUNT_LANDED_VO);
    Audio::switchMusicKeyImmediate(Audio::soundMap(BASE_BG_MUSIC), MUSIC_FADE_OUT);
    // The pick names the spins that are left, in place of any count before it.
    reelGame->setNumberOfFreespinsRemaining(amount);
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEAL_AMOUNT_LAND);
    co_yield StartCoroutine(revealOtherPickems(indexArray));
}

// Deals the unselected reveals out to the objects that were not picked, in order, then clears the
// pick away. The chosen object is stepped over, as it already shows the prize.
Routine PickAndAddFreeSpinsModule::revealOtherPickems(int ignoreIndex)
{
    const List<Shared<Reveal>> reveals = mutations->reveals;
    int index = 0;
    for (const Shared<Reveal>& reveal : reveals) {
        if (reveal->selected)
            continue;
        // With object 1 picked and reveals 10, 15 (selected) and 20, the 10 goes to object 0, the
        // 15 is skipped, and the 20 moves from index 1 to object 2.
        if (index == ignoreIndex)
            ++index;
        // A reveal with no object left, or whose object has no definitions, is passed over without
        // text, sound or pause, but it still uses up its index.
        if (index < pickemObjects.count() && definitionsOf(index)) {
            if (const Ref<LabelWrapperComponent>& text = pickemObjects[index].greyText)
                text->setText(std::to_string(reveal->value));
            playMapped(REVEAL_OTHER_SOUND);
            co_yield StartCoroutine(
                playSceneAnimations(definitionsOf(index), PickemPlayType::NonPickReveal, reveal->value));
            co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
        }
        ++index;
    }
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);
    cleanUpPickem();
}

void PickAndAddFreeSpinsModule::cleanUpPickem()
{
    for (const PickItem& pick : pickemObjects) {
        if (pick.go)
            pick.go->setActive(false);
    }
    for (const Ref<SceneObject>& object : objectsToDeactivateAtCleanup) {
        if (object)
            object->setActive(false);
    }
    // Releases the loop in `startPickem`, and with it the reel-stop hook.
    pickEmDone = true;
}

Routine PickAndAddFreeSpinsModule::playSceneAnimations(
    const AnimationDefinitions* animationList, PickemPlayType playType, int optionalParameter)
{
    if (!animationList) {
        logError("animationList is null!");
        co_return;
    }
    List<Shared<RuxoCoroutine>> blocking;
    const List<AnimationDefinition> definitions = animationList->animations;
    for (const AnimationDefinition& definition : definitions) {
        // A parameter of -1 matches any value, another one only its equal: a reveal definition
        // with 10 plays for a prize of 10 and not for 15. Pick-me calls pass 0, so their
        // definitions need -1 or 0.
        if (definition.playType != playType
            || (definition.optionalParameter != -1 && definition.optionalParameter != optionalParameter))
            continue;
        // All matching definitions start side by side, each with its own delay. Only those marked
        // as blocking are waited for below; the others may still be running when this routine
        // returns.
        const Shared<RuxoCoroutine> running = StartCoroutine(playSceneAnimation(definition));
        if (definition.shouldBlockUntilAnimationFinished)
            blocking.push_back(running);
    }
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(blocking));
}

// Takes the definition by value because a non-blocking animation can outlast
// `playSceneAnimations`, whose local list would be gone by then.
Routine PickAndAddFreeSpinsModule::playSceneAnimation(AnimationDefinition definition)
{
    if (!definition.animator) {
        logWarning("Attempt to play animation definition with a null animator! Animation Name: "
            + (definition.ANIM_NAME.empty() ? std::string("null string") : definition.ANIM_NAME));
        co_return;
    }
    co_yield RuxoWaitForSeconds(definition.ANIM_DELAY);
    if (definition.useSetActive)
        definition.animator->sceneObject()->setActive(true);
    // A negative override waits for the animation itself. Zero or more is a fixed wait: 1.5 goes
    // on after 1.5 seconds, whether or not the animation has ended.
    if (definition.ANIM_LENGTH_OVERRRIDE < 0) {
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(definition.animator, definition.ANIM_NAME));
    } else {
        definition.animator->play(definition.ANIM_NAME);
        co_yield RuxoWaitForSeconds(definition.ANIM_LENGTH_OVERRRIDE);
    }
    // With `useSetActive` the object is switched on after the delay and off again here, so it
    // shows only for its animation.
    if (definition.useSetActive)
        definition.animator->sceneObject()->setActive(false);
}

// Hides symbols by moving them to a hidden layer, so the objects themselves stay active. It works
// on the symbols visible at the moment of the call and remembers none of them.
void PickAndAddFreeSpinsModule::setReelSymbolsShown(bool isShown)
{
    for (const int reelId : reelIds) {
        // `reelIds` counts from 1 and the engine's index from 0: reel 1 is read at index 0.
        for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(reelId - 1)) {
            const Ref<SymbolAnimator> animator = symbol->animator();
            if (!animator)
                continue;
            // The reorganizer is off while its symbol is on the hidden layer and on again when the
            // symbol returns to the reels' layer.
            if (animator->symbolReorganizer)
                animator->symbolReorganizer->setEnabled(isShown);
            CommonSceneObject::setLayerRecursively(
                symbol->sceneObject(), isShown ? Layers::ID_SLOT_REELS : Layers::ID_HIDDEN);
        }
    }
}

Routine PickAndAddFreeSpinsModule::executeOnPaylineDisplay(Shared<SlotOutcome>, PayTable::LineWin, Color)
{
    setReelSymbolsShown(false);
    co_yield nextFrame;
}

Routine PickAndAddFreeSpinsModule::executeOnPreSpin()
{
    // Restores before the reels move, while the visible symbols are still the ones that a payline
    // hid; symbols that had already scrolled away would be missed.
    setReelSymbolsShown(true);
    co_yield nextFrame;
}

} // namespace casino
