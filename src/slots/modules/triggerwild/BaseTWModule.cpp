/*
 * Runs the trigger-wild feature over one spin. As reels stop, the module looks for the trigger and
 * remembers it in a flag; once all have stopped, that flag and a pending mutation let the feature
 * start. It then launches one overlapping flight per target cell, and each flight changes its own
 * cell. A shared count of unfinished flights holds the feature open until the cells are done, and
 * the next spin clears the flag.
 */
#include "slots/modules/triggerwild/BaseTWModule.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

REGISTER_COMPONENT(BaseTWModule, SlotModule);

namespace {

constexpr const char* FLYING_WILD = "TWWD";

void playMapped(const std::string& key, float delay = 0)
{
    Audio::play(Audio::soundMap(key), 1, 0, delay);
}

// For optional sounds: a key the current sound map lacks is skipped here, while playMapped looks
// its key up without asking.
void playIfMapped(const std::string& key, float delay = 0)
{
    if (Audio::canSoundBeMapped(key))
        playMapped(key, delay);
}

} // namespace

void BaseTWModule::describe(Description<BaseTWModule>& type)
{
    using Module = BaseTWModule;
    type.field("TRIGGER_REEL", &Module::TRIGGER_REEL)
        .field("TIME_BETWEEN_MUTATIONS", &Module::TIME_BETWEEN_MUTATIONS)
        .field("MUTATION_ANIMATION_LENGTH", &Module::MUTATION_ANIMATION_LENGTH)
        .field("PRE_MUTATIONS_WAIT", &Module::PRE_MUTATIONS_WAIT)
        .field("POST_MUTATIONS_WAIT", &Module::POST_MUTATIONS_WAIT)
        .field("TWEEN_TIME", &Module::TWEEN_TIME)
        .field("tweenOffset", &Module::tweenOffset)
        .field("PRE_MUTATION_SYMBOL_RELEASE_DELAY", &Module::PRE_MUTATION_SYMBOL_RELEASE_DELAY)
        .field("mutatingWdName", &Module::mutatingWdName)
        .field("twPaylineSymbolOutcomeName", &Module::twPaylineSymbolOutcomeName)
        .field("PLAY_TW_ANIMATION_ON_OVERLAY", &Module::PLAY_TW_ANIMATION_ON_OVERLAY)
        .field("TW_SYMBOL_LAND_SOUND", &Module::TW_SYMBOL_LAND_SOUND)
        .field("TW_SYMBOL_LAND_VO", &Module::TW_SYMBOL_LAND_VO)
        .field("TW_SYMBOL_ANIMATE_SOUND", &Module::TW_SYMBOL_ANIMATE_SOUND)
        .field("TW_SYMBOL_ANIMATE_VO", &Module::TW_SYMBOL_ANIMATE_VO)
        .field("TW_SYMBOL_PRE_MUTATE_SOUND", &Module::TW_SYMBOL_PRE_MUTATE_SOUND)
        .field("TW_SYMBOL_PRE_MUTATE_SOUND_DELAY", &Module::TW_SYMBOL_PRE_MUTATE_SOUND_DELAY)
        .field("TW_SYMBOL_MUTATE_SOUND", &Module::TW_SYMBOL_MUTATE_SOUND)
        .field("TW_SYMBOL_MUTATE_SOUND_DELAY", &Module::TW_SYMBOL_MUTATE_SOUND_DELAY)
        .field("TW_SYMBOL_MUTATE_ANIM_SOUND", &Module::TW_SYMBOL_MUTATE_ANIM_SOUND)
        .field("TW_SYMBOL_MUTATE_END_SOUND", &Module::TW_SYMBOL_MUTATE_END_SOUND)
        .field("MUTATE_END_SOUND_DELAY", &Module::MUTATE_END_SOUND_DELAY)
        .field("TW_FEATURE_FINISH_FANFARE", &Module::TW_FEATURE_FINISH_FANFARE)
        .field("TW_FEATURE_FINISH_VO", &Module::TW_FEATURE_FINISH_VO)
        .field("TW_FEATURE_FINISH_FANFARE_DELAY", &Module::TW_FEATURE_FINISH_FANFARE_DELAY)
        .field("playOneTWMutationSoundAtATime", &Module::playOneTWMutationSoundAtATime)
        .field("TW_OUTCOME_ANIM_LENGTH", &Module::TW_OUTCOME_ANIM_LENGTH);
}

// Needs two things to agree: a visible wild whose name contains TW, and a TW name among the reel's
// final stops. Either one alone gives null, as does a missing reel, so callers must test the
// result.
Shared<SlotSymbol> BaseTWModule::getTWSymbol()
{
    const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(TRIGGER_REEL, -1, 0);
    if (!reel)
        return nullptr;
    // The visible list is read just below, so it is refreshed first; this method is also called
    // while reels are still stopping.
    reel->refreshVisibleSymbols();
    Shared<SlotSymbol> candidate;
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        if (containsText(symbol->name, "TW") && symbol->isWildSymbol()) {
            candidate = symbol;
            break;
        }
    }
    // The reel may still show last spin's trigger on its way to a stop without one.
    for (const std::string& name : reel->getFinalReelStopsSymbolNames()) {
        if (containsText(name, "TW"))
            return candidate;
    }
    return nullptr;
}

// This query also changes state: it runs at reel stops and sets the flag as soon as the trigger is
// seen, whichever reel has stopped. The answer is true only for the trigger reel itself, so with
// TRIGGER_REEL at 2 the landing plays for the reel whose id is 3.
bool BaseTWModule::needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel)
{
    if (getTWSymbol())
        triggerWildsFound = true;
    // The landing belongs to the stop of the reel that was searched, which counts its id from 1.
    return stoppedReel->reelID - 1 == TRIGGER_REEL && triggerWildsFound;
}

Routine BaseTWModule::executeOnSpecificReelStop(Shared<SlotReel>)
{
    if (const Shared<SlotSymbol> tw = getTWSymbol()) {
        playMapped(TW_SYMBOL_LAND_SOUND);
        tw->animateAnticipation();
        // The raised layer lasts beyond this routine. It is put back when the trigger mutates at
        // the end of the feature, or else before the next spin.
        if (PLAY_TW_ANIMATION_ON_OVERLAY)
            CommonSceneObject::setLayerRecursively(tw->sceneObject(), Layers::ID_SLOT_OVERLAY);
    }
    playIfMapped(TW_SYMBOL_LAND_VO);
    co_return;
}

// The manager is tested before its list is read. A non-empty list doesn't yet mean a trigger-wild
// mutation, so the routine checks for that itself.
bool BaseTWModule::needsToExecuteOnReelsStoppedCallback()
{
    return reelGame->mutationManager && !reelGame->mutationManager->mutations.empty() && triggerWildsFound;
}

Routine BaseTWModule::executeOnReelsStoppedCallback()
{
    // The symbol is looked up once and held for the whole feature, as the same trigger is
    // animated, used as the flights' starting point and mutated at the end. It may be null, and
    // the flights still run then. The wait lets the landing animation finish before the outcome
    // animation starts.
    const Shared<SlotSymbol> tw = getTWSymbol();
    while (tw && tw->isAnimating())
        co_yield nextFrame;

    const Shared<StandardMutation> mutation = TriggerGrid::firstTriggerWildMutation(reelGame);
    // Without a usable grid there are no target cells, so the feature stops before any sound or
    // animation of its own.
    if (!TriggerGrid::hasGrid(mutation)) {
        logError(TriggerGrid::BROKEN_BACKEND_ERROR);
        co_return;
    }

    playMapped(TW_SYMBOL_ANIMATE_SOUND);
    playIfMapped(TW_SYMBOL_ANIMATE_VO);
    if (tw)
        tw->animateOutcome();

    // Flights are started without being waited for, so they overlap. With three targets and 0.5
    // seconds between mutations they start at 0, 0.5 and 1 second, and the loop ends at 1.5.
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation)) {
        StartCoroutine(placeTWAnimationAndPlay(target.reel, target.row, tw));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_MUTATIONS);
    }

    // The delay is handed to the audio call and doesn't hold up this routine; only the yielded
    // waits do.
    playMapped(TW_SYMBOL_MUTATE_END_SOUND, MUTATE_END_SOUND_DELAY);
    co_yield RuxoWaitForSeconds(POST_MUTATIONS_WAIT);
    playMapped(TW_FEATURE_FINISH_FANFARE, TW_FEATURE_FINISH_FANFARE_DELAY);
    playMapped(TW_FEATURE_FINISH_VO, TW_FEATURE_FINISH_FANFARE_DELAY);

    // The wait gives the trigger's outcome animation time to play before the symbol is replaced.
    // An empty outcome name keeps the trigger as it is and skips the wait.
    if (!twPaylineSymbolOutcomeName.empty() && tw) {
        co_yield RuxoWaitForSeconds(TW_OUTCOME_ANIM_LENGTH);
        tw->mutateTo(twPaylineSymbolOutcomeName);
        CommonSceneObject::setLayerRecursively(tw->sceneObject(), Layers::ID_SLOT_REELS);
    }
    // The wins are drawn on the cells, so every flight must have changed its own first.
    while (flightsUnderWay > 0)
        co_yield nextFrame;
}

Routine BaseTWModule::placeTWAnimationAndPlay(int mutationReelIndex, int symbolIndex, Shared<SlotSymbol> twSymbol)
{
    // Both indexes come from the server's grid, so each is checked before use. A cell that isn't
    // found leaves the target null: the flight still runs, but changes nothing.
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    Shared<SlotSymbol> target;
    if (reels.hasIndex(mutationReelIndex)) {
        const List<Shared<SlotSymbol>> symbols = reels[mutationReelIndex]->visibleSymbolsBottomUp();
        if (symbols.hasIndex(symbolIndex))
            target = symbols[symbolIndex];
    }
    const Shared<SymbolInfo> wildInfo = reelGame->findSymbolInfo(mutatingWdName, false);
    const Vec3 offset = wildInfo ? wildInfo->positioning : Vec3{};
    const Ref<SceneObject> root = reelGame->engine->getReelRootsAt(mutationReelIndex, symbolIndex, 0);
    const Vec3 rootPosition = root ? root->transform()->position() : Vec3{};
    // The cell's place is built up from the reel root, with row 0 at the bottom, plus the wild's
    // own positioning. With a root at y -2, a spacing of 1.5 and an offset of 0.1, row 2 is at -2
    // + 3 + 0.1 = 1.1.
    const Vec3 destination = rootPosition
        + Vec3{offset.x, static_cast<float>(symbolIndex) * reelGame->symbolVerticalSpacingWorld + offset.y, offset.z};

    const Ref<SymbolAnimator> flying = reelGame->getSymbolInstance(FLYING_WILD, -1, false);
    if (!flying)
        co_return;
    // Counted only once a flying symbol has been obtained and before the first wait, so a flight
    // that ends early above is never waited for.
    ++flightsUnderWay;
    const Ref<SceneObject> flyingObject = flying->sceneObject();
    CommonSceneObject::setLayerRecursively(flyingObject, Layers::ID_SLOT_OVERLAY);
    const Ref<SceneObject> twObject = twSymbol ? twSymbol->sceneObject() : nullptr;
    // Sharing the trigger's parent lets the trigger's local position, copied below, serve as the
    // flight's starting point.
    if (twObject)
        flyingObject->transform()->setParent(twObject->transform()->parent(), Keep::Local);
    flyingObject->transform()->setLocalScale({1, 1, 1});
    flying->setScaling({1, 1, 1});
    if (twObject)
        flying->setPositioning(twObject->transform()->localPosition());
    // The flying symbol rests on the trigger for this time before it animates and sets off.
    co_yield RuxoWaitForSeconds(PRE_MUTATIONS_WAIT);

    flying->playAnimation(SymbolAnimationType::CUSTOM, true);
    if (!TW_SYMBOL_PRE_MUTATE_SOUND.empty())
        Audio::play(
            Audio::tryConvertSoundKeyToMappedValue(TW_SYMBOL_PRE_MUTATE_SOUND), 1, 0, TW_SYMBOL_PRE_MUTATE_SOUND_DELAY);
    playMutateSound();

    if (const Ref<SceneObject> targetObject = target ? target->sceneObject() : nullptr)
        flyingObject->transform()->setParent(targetObject->transform()->parent());
    Tween::moveTo(flyingObject, destination + tweenOffset, {.time = TWEEN_TIME, .ease = Ease::Linear});
    // This length, not TWEEN_TIME, decides when the cell changes. TWEEN_TIME has to be no longer
    // than it if the wild is to arrive first.
    co_yield RuxoWaitForSeconds(MUTATION_ANIMATION_LENGTH);

    if (target) {
        target->mutateTo(mutatingWdName);
        if (!TW_SYMBOL_MUTATE_ANIM_SOUND.empty())
            playMapped(TW_SYMBOL_MUTATE_ANIM_SOUND);
    }
    // Lowered as soon as the cell is done, with or without a target, so the wins don't wait for
    // the release delay below. Every path past the increment must reach this line, or the feature
    // would never end.
    --flightsUnderWay;
    co_yield RuxoWaitForSeconds(PRE_MUTATION_SYMBOL_RELEASE_DELAY);
    // The flying symbol came from the game's symbol instances and must be handed back once it is
    // no longer shown.
    reelGame->releaseSymbolInstance(flying);
}

// Overlapping flights share one sound handle. When only one sound at a time is wanted, a flight
// that starts while the last sound plays stays silent; otherwise each plays its own and replaces
// the handle.
void BaseTWModule::playMutateSound()
{
    const bool stillPlaying = currentPlayingMutationsound && currentPlayingMutationsound->isPlaying();
    if (playOneTWMutationSoundAtATime && stillPlaying)
        return;
    currentPlayingMutationsound =
        Audio::play(Audio::soundMap(TW_SYMBOL_MUTATE_SOUND), 1, 0, TW_SYMBOL_MUTATE_SOUND_DELAY);
}

// The layer is restored before the flag is cleared, and this hook runs only while the flag is set,
// so a spin that found no trigger skips both.
Routine BaseTWModule::executeOnPreSpin()
{
    if (const Shared<SlotSymbol> tw = getTWSymbol(); tw && PLAY_TW_ANIMATION_ON_OVERLAY)
        CommonSceneObject::setLayerRecursively(tw->sceneObject(), Layers::ID_SLOT_REELS);
    triggerWildsFound = false;
    co_return;
}

} // namespace casino
