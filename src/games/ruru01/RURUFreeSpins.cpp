/*
 * Plays free spins in which diamonds fly to the reels named by a mutation and turn them wild. One
 * hidden diamond per reel is made up front; each spin then starts the reels, launches the diamonds
 * it needs and leaves the engine without its outcome until a landing calls mutationCallback. A
 * spin that launches none gets its outcome at once. The reel number is the common index into the
 * diamonds, stops, wild symbols and reveal effects, so those lists must keep the same order.
 */
#include "games/ruru01/RURUFreeSpins.h"

#include "games/ruru01/RURU01FreeSpinDiamondTrail.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {

REGISTER_COMPONENT(RURUFreeSpins, FreeSpinGame);

void RURUFreeSpins::describe(Description<RURUFreeSpins>& type)
{
    type.field("expandedWildSymbols", &RURUFreeSpins::expandedWildSymbols)
        .field("wildRevealEffects", &RURUFreeSpins::wildRevealEffects)
        .field("diamondTrailAnimationTemplate", &RURUFreeSpins::diamondTrailAnimationTemplate)
        .field("diamondBurstTemplate", &RURUFreeSpins::diamondBurstTemplate)
        .field("reelStops", &RURUFreeSpins::reelStops);
}

void RURUFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
    cachedDiamondTemplates.clear();
    // Without a template the list stays empty, sendDiamonds then finds no diamond for a reel and
    // returns false, and the spins go on with their outcome set directly.
    if (!diamondTrailAnimationTemplate)
        return;
    const Ref<Transform> shape = diamondTrailAnimationTemplate->transform();
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        // Kept under the game, so that they go with it if the player leaves before the spins end.
        const Ref<SceneObject> diamond = instantiate(diamondTrailAnimationTemplate, transform());
        diamond->transform()->setLocalPosition(shape->localPosition());
        diamond->transform()->setLocalRotation(shape->localRotation());
        // The flight starts when its trail is turned on, and not before its target is set.
        if (const Ref<RURU01FreeSpinDiamondTrail> trail = diamond->component<RURU01FreeSpinDiamondTrail>())
            trail->setEnabled(false);
        diamond->setActive(false);
        cachedDiamondTemplates.push_back(diamond);
    }
}

void RURUFreeSpins::startNextFreespin()
{
    // Wilds shown by the previous spin stay up until here, so they must be hidden before the next
    // one starts.
    for (const Ref<SceneObject>& wild : expandedWildSymbols) {
        if (wild)
            wild->setActive(false);
    }
    if (!hasFreespinsSpinsRemaining())
        destroyDiamonds();

    const bool started = startFreespinWithoutBonuses();
    // A spin that sends no diamond has nothing to wait for.
    if (started && !sendDiamonds())
        engine->setOutcome(outcome);
    // Set after sendDiamonds, which refuses to run once this is true. Set any earlier, the spin
    // that brings the count to 0 would lose its diamonds.
    if (numberOfFreespinsRemaining() == 0)
        spinsComplete = true;
}

bool RURUFreeSpins::sendDiamonds()
{
    if (!mutationManager || mutationManager->mutations.empty() || spinsComplete)
        return false;
    const List<Shared<StandardMutation>> mutations = mutationManager->standardMutations();
    if (mutations.empty())
        return false;
    // Only the first mutation is used; later ones in the list are ignored here.
    const Shared<StandardMutation>& mutation = mutations.front();

    engine->wildReelIndexes = {};
    bool sent = false;
    for (const int reel : mutation->reels) {
        // A reel has to be within 0 to 4 and have both a diamond and a stop. A bad one is logged
        // and skipped, and the other reels still get theirs.
        if (reel < 0 || reel >= REEL_COUNT || !cachedDiamondTemplates.hasIndex(reel) || !reelStops.hasIndex(reel)) {
            logError(formatText("RURUFreeSpins: the mutation names reel {0}, which the game does not have.", reel));
            continue;
        }
        engine->wildReelIndexes.push_back(reel);
        const Ref<SceneObject>& diamond = cachedDiamondTemplates[reel];
        // The diamonds are reused from spin to spin, so each launch puts back the template's pose.
        // Position and rotation are copied in world space, but scale is local and so depends on
        // the parent set just before it.
        const Ref<Transform> shape = diamondTrailAnimationTemplate->transform();
        diamond->setActive(true);
        diamond->transform()->setParent(transform());
        diamond->transform()->setLocalScale(shape->localScale());
        diamond->transform()->setPosition(shape->position());
        diamond->transform()->setRotation(shape->rotation());

        const Ref<RURU01FreeSpinDiamondTrail> trail = diamond->component<RURU01FreeSpinDiamondTrail>();
        if (!trail)
            continue;
        // Only x differs between reels: with the default stops, reel 3 gets 3.5 and reel 0 gets
        // -7.
        trail->finalCoordsHorizontal = {reelStops[reel], 0, 0};
        trail->finalCoordsVertical = {0, 0, 0};
        trail->duration = DIAMOND_FLIGHT_SECONDS;
        trail->callback = {this, &RURUFreeSpins::mutationCallback};
        trail->callbackParam = reel;
        trail->endAnimationTemplate = diamondBurstTemplate;
        trail->setEnabled(true);
        // Counts only diamonds with a trail, because the trail's callback is what later hands over
        // the outcome. If none has one, false makes startNextFreespin do it.
        sent = true;
    }
    if (!sent)
        return false;

    // Played once for the whole group, outside the loop. The wild sound is delayed by the same 3
    // seconds given to each trail as its duration, so a change to the flight time moves both.
    Audio::stopSound(Audio::play(DIAMOND_SOUND), 0, DIAMOND_FLIGHT_SECONDS);
    Audio::playWithDelay(EXPANDING_WILD_SOUND, DIAMOND_FLIGHT_SECONDS);
    return true;
}

// The argument is the reel that sendDiamonds stored in callbackParam, not a position in the
// mutation list.
void RURUFreeSpins::mutationCallback(int mutationIndex)
{
    if (cachedDiamondTemplates.hasIndex(mutationIndex)) {
        const Ref<SceneObject>& diamond = cachedDiamondTemplates[mutationIndex];
        diamond->setActive(false);
        if (const Ref<RURU01FreeSpinDiamondTrail> trail = diamond->component<RURU01FreeSpinDiamondTrail>())
            trail->setEnabled(false);
    }
    if (expandedWildSymbols.hasIndex(mutationIndex) && expandedWildSymbols[mutationIndex])
        expandedWildSymbols[mutationIndex]->setActive(true);
    // Runs as its own coroutine, so the outcome below doesn't wait for the effect to finish.
    StartCoroutine(playWildRevealVfx(mutationIndex));
    engine->setOutcome(outcome);
}

Routine RURUFreeSpins::playWildRevealVfx(int vfxIndex)
{
    if (!wildRevealEffects.hasIndex(vfxIndex) || !wildRevealEffects[vfxIndex])
        co_return;
    const Ref<VisualEffectComponent> effect = wildRevealEffects[vfxIndex];
    effect->sceneObject()->setActive(true);
    effect->Play();
    co_yield RuxoWaitForSeconds(effect->editorSpecifiedDuration);
    effect->sceneObject()->setActive(false);
    // Hidden and reset after its full duration, which leaves the effect ready for another spin on
    // the same reel.
    effect->Reset();
}

void RURUFreeSpins::destroyDiamonds()
{
    for (const Ref<SceneObject>& diamond : cachedDiamondTemplates) {
        if (diamond)
            destroy(diamond);
    }
    // Cleared as well as destroyed, so that later hasIndex checks fail instead of reaching a
    // destroyed diamond.
    cachedDiamondTemplates.clear();
}

} // namespace casino
