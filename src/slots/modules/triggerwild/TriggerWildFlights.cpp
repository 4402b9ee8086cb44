/*
 * Gives the routines that fly wilds onto the reels a set of static helpers that hold no state of
 * their own. A routine asks gridToStage for its mutation and stops if it gets null; it can then
 * keep triggers moving with loopWhileFlying, place pooled objects with takeFlight and change cells
 * with turnWild. The loops end through a flag that the caller owns, so they run on until the
 * caller clears it.
 */
#include "slots/modules/triggerwild/TriggerWildFlights.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

bool TriggerWildFlights::hasMutations(const Ref<ReelGame>& reelGame)
{
    return reelGame && reelGame->mutationManager && !reelGame->mutationManager->mutations.empty();
}

Shared<StandardMutation> TriggerWildFlights::gridOrLog(const Ref<ReelGame>& reelGame)
{
    Shared<StandardMutation> mutation = TriggerGrid::firstMutation(reelGame);
    // hasGrid accepts null, so an absent mutation, one of another kind and one without a grid all
    // end in the same log entry.
    if (TriggerGrid::hasGrid(mutation))
        return mutation;
    logError(TriggerGrid::BROKEN_BACKEND_ERROR);
    return nullptr;
}

// Null means that the callback has already run, so the caller must leave without calling it again.
// With a mutation in hand, the call is still the caller's to make.
Shared<StandardMutation> TriggerWildFlights::gridToStage(
    const Ref<ReelGame>& reelGame, const Continuation& callback, const std::string& sound, float soundDelay)
{
    if (!hasMutations(reelGame)) {
        callback();
        return nullptr;
    }
    // Starts before the grid is checked, so it plays for a broken grid too.
    if (!sound.empty())
        Audio::play(sound, 1, 0, soundDelay);
    Shared<StandardMutation> mutation = gridOrLog(reelGame);
    // Nothing is staged then, but the spin still has to end.
    if (!mutation)
        callback();
    return mutation;
}

void TriggerWildFlights::takeThisSpinsMutations(const Ref<ReelGame>& reelGame)
{
    if (reelGame->mutationManager && reelGame->outcome)
        reelGame->mutationManager->setMutationsFromOutcome(reelGame->outcome->getJsonObject());
}

List<Shared<SlotSymbol>> TriggerWildFlights::symbolsInView(const Ref<ReelGame>& reelGame, const std::string& name)
{
    List<Shared<SlotSymbol>> found;
    if (!reelGame || !reelGame->engine)
        return found;
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbolsBottomUp()) {
            if (symbol && symbol->hasAnimator() && symbol->serverName() == name)
                found.push_back(symbol);
        }
    }
    return found;
}

bool TriggerWildFlights::animateInView(const Ref<ReelGame>& reelGame, const std::string& name)
{
    const List<Shared<SlotSymbol>> symbols = symbolsInView(reelGame, name);
    for (const Shared<SlotSymbol>& symbol : symbols)
        symbol->animateOutcome();
    return !symbols.empty();
}

Routine TriggerWildFlights::loopWhileFlying(Shared<SlotSymbol> trigger, Loop loop)
{
    // The flag is read through the pointer without a null check, so the pointer must be set and
    // what it points to must outlive the coroutine. With the default period of 1.65 seconds and a
    // flag cleared at 2.0, the loop ends at about 3.3, after its second play; with watchEachFrame
    // it ends on the first frame that sees the flag clear.
    while (*loop.flying) {
        trigger->animateOutcome();
        if (loop.layer >= 0) {
            // The animator is fetched anew at every play, so the layer also reaches one that has
            // been replaced since the last.
            if (const Ref<SymbolAnimator> animator = trigger->getAnimator())
                CommonSceneObject::setLayerRecursively(animator->sceneObject(), loop.layer);
        }
        if (!loop.watchEachFrame) {
            co_yield RuxoWaitForSeconds(loop.period);
            continue;
        }
        const float started = Time::gameTime();
        while (*loop.flying && Time::gameTime() - started < loop.period)
            co_yield nextFrame;
    }
}

Ref<SceneObject> TriggerWildFlights::takeFlight(const Shared<SceneObjectCacher>& pool, const Ref<SceneObject>& parent,
    Vec3 worldPosition, Vec3 localScale, int layer)
{
    const Ref<SceneObject> flight = pool ? pool->getInstance() : nullptr;
    if (!flight)
        return nullptr;
    // The parent comes first because the scale is local to it and a later change of parent could
    // disturb the placement. A pooled object can still carry the values of its last flight, so
    // position, rotation and scale are all written before it is activated.
    if (parent)
        flight->transform()->setParent(parent->transform());
    flight->transform()->setPosition(worldPosition);
    flight->transform()->setLocalRotation({});
    flight->transform()->setLocalScale(localScale);
    flight->setActive(true);
    CommonSceneObject::setLayerRecursively(flight, layer);
    return flight;
}

Shared<SceneObjectCacher> TriggerWildFlights::poolOf(const Ref<SceneObject>& objectTemplate)
{
    return objectTemplate ? makeShared<SceneObjectCacher>(objectTemplate) : nullptr;
}

void TriggerWildFlights::turnWild(const Shared<SlotSymbol>& symbol, bool playVfx, bool skipAnimation)
{
    symbol->mutateTo(FLYING_WILD, {}, playVfx, skipAnimation, false);
}

} // namespace casino
