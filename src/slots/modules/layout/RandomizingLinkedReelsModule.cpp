/*
 * Presents the reels that the next free spin links, before that spin starts. The query stores the
 * linked reels in linkedReelsData; the routine then hides the last frame, lets showLinkedReels
 * place a new one and set the symbols, and plays the effects in turn. The count and first id that
 * showLinkedReels returns choose the frame's animation and the symbol to animate. The query must
 * have returned true first, since showLinkedReels reads the first element of the stored list.
 */
#include "slots/modules/layout/RandomizingLinkedReelsModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/layout/ChangingLinkedReelsModule.h"

namespace casino {

REGISTER_COMPONENT(RandomizingLinkedReelsModule, SlotModule);

void RandomizingLinkedReelsModule::describe(Description<RandomizingLinkedReelsModule>& type)
{
    using Module = RandomizingLinkedReelsModule;
    type.field("linkedReelFrames", &Module::linkedReelFrames)
        .field("reelMarkers", &Module::reelMarkers)
        .field("ambientEffect", &Module::ambientEffect)
        .field("ambientEffectAnimTime", &Module::ambientEffectAnimTime)
        .field("frameEffectAnimTime", &Module::frameEffectAnimTime)
        .field("frame2xAnimName", &Module::frame2xAnimName)
        .field("frame3xAnimName", &Module::frame3xAnimName)
        .field("shouldAnimateOutcomeOnPrespin", &Module::shouldAnimateOutcomeOnPrespin)
        .field("shouldRandomizeUnlinkedReels", &Module::shouldRandomizeUnlinkedReels)
        .field("objectsToActivateOnFirstSpin", &Module::objectsToActivateOnFirstSpin);
}

// Besides answering, this refreshes linkedReelsData for the routine; with no next outcome the old
// list stays, but the routine is not asked for.
bool RandomizingLinkedReelsModule::needsToExecuteOnPreSpin()
{
    const Shared<SlotOutcome> next = ChangingLinkedReelsModule::nextFreeSpinOutcome(reelGame);
    if (!next)
        return false;
    // Read as numbers, from the outcome or those it lies within.
    linkedReelsData = next->getLinkedReelsIntArray();
    return !linkedReelsData.empty();
}

Routine RandomizingLinkedReelsModule::executeOnPreSpin()
{
    // The flag makes this happen once in the module's life, not on each spin.
    if (!objectsRevealed) {
        for (const Ref<SceneObject>& object : objectsToActivateOnFirstSpin) {
            if (object)
                object->setActive(true);
        }
        objectsRevealed = true;
    }
    // The frame of the previous spin goes first, because the new one may be a different object.
    if (visibleReelFrame)
        visibleReelFrame->sceneObject()->setActive(false);

    const auto [numLinkedReelsChanged, firstReelChanged] = showLinkedReels();

    if (visibleReelFrame) {
        // The choice goes by how many reels got a new strip, not by how many the outcome links; a
        // count other than 2 or 3 plays no frame animation.
        if (!frame2xAnimName.empty() && numLinkedReelsChanged == 2)
            visibleReelFrame->play(frame2xAnimName);
        if (!frame3xAnimName.empty() && numLinkedReelsChanged == 3)
            visibleReelFrame->play(frame3xAnimName);
    }
    // Started without waiting, so the ambient effect runs alongside the frame's pause below.
    if (ambientEffect)
        StartCoroutine(playAmbientEffect());
    if (visibleReelFrame)
        co_yield RuxoWaitForSeconds(frameEffectAnimTime);

    // The id counts from one and the engine's columns from zero, so a first changed reel of id 3
    // is read as column 2. A count of 0 comes with id -1 and must not get this far.
    if (shouldAnimateOutcomeOnPrespin && numLinkedReelsChanged > 0) {
        const auto shown = reelGame->engine->getVisibleSymbolsAt(firstReelChanged - 1, -1);
        if (!shown.empty()) {
            const Shared<SlotSymbol> top = shown.front();
            top->animateOutcome();
            if (const Shared<SymbolInfo> info = top->info())
                co_yield RuxoWaitForSeconds(info->customAnimationDurationOverride);
        }
    }
}

std::pair<int, int> RandomizingLinkedReelsModule::showLinkedReels()
{
    const int linked = linkedReelsData.count();
    // Frames are indexed by the number of linked reels: two linked reels use entry 2, so the list
    // needs at least three entries.
    if (linkedReelFrames.empty() || linked >= linkedReelFrames.count()) {
        logError("No reel frames defined for linked reels in RandomizingLinkedReelsModule");
        return {0, -1};
    }
    if (!linkedReelFrames[linked]) {
        logError("The reel frame defined for linked reels in RandomizingLinkedReelsModule is null for index: "
            + std::to_string(linked));
        return {0, -1};
    }
    visibleReelFrame = linkedReelFrames[linked];

    // Markers are indexed by the first linked value as it stands. Without a marker the frame keeps
    // its present place and scale.
    if (const int first = linkedReelsData.front(); reelMarkers.hasIndex(first) && reelMarkers[first]) {
        const Vec3 marker = reelMarkers[first]->transform()->position();
        const Vec3 own = visibleReelFrame->transform()->position();
        // Keeps the frame's own z, so that moving it doesn't change its depth.
        visibleReelFrame->transform()->setPosition({marker.x, marker.y, own.z});
        visibleReelFrame->transform()->setLocalScale(reelMarkers[first]->transform()->localScale());
    }
    Audio::tryToPlaySoundMap(LINKED_REEL_REVEAL_SOUND_KEY, 1);
    visibleReelFrame->sceneObject()->setActive(true);

    const Shared<SlotOutcome> next = ChangingLinkedReelsModule::nextFreeSpinOutcome(reelGame);
    const OrderedMap<int, std::string> strips = next ? next->getReelStrips() : OrderedMap<int, std::string>();
    if (const Ref<ReelGame> active = ReelGame::activeGame(); active && active->outcomeDisplayController)
        active->clearOutcome();

    int changed = 0;
    int firstChanged = -1;
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        // A reel whose strip is named but not found is left as it is: it is neither counted nor
        // shuffled.
        if (const std::string* key = strips.find(reel->reelID)) {
            if (const Shared<ReelStrip> strip = ReelStrip::find(*key)) {
                reel->setSymbolsToReelStripIndex(strip, strip->symbols.count() - 1);
                // Only the first reel changed sets the id: if reels 2 and 3 change in that order,
                // the result is {2, 2}.
                firstChanged = changed == 0 ? reel->reelID : firstChanged;
                ++changed;
            }
        } else if (shouldRandomizeUnlinkedReels && reel->reelData && reel->reelData->reelStrip) {
            // Five symbols draw from 0 to 3. The lower limit of 1 keeps the range from being empty
            // for a strip of one symbol, which then shows position 0.
            const Shared<ReelStrip> own = reel->reelData->reelStrip;
            // The last position is never drawn.
            reel->setSymbolsToReelStripIndex(own, Random::range(0, std::max(1, own->symbols.count() - 1)));
        }
    }
    // Follows the loop because the reels have just been moved one by one.
    reelGame->engine->resetLinkedReelPositions();
    return {changed, firstChanged};
}

// The caller checks that ambientEffect is set; this routine uses it unchecked.
Routine RandomizingLinkedReelsModule::playAmbientEffect()
{
    ambientEffect->setActive(true);
    co_yield RuxoWaitForSeconds(ambientEffectAnimTime);
    ambientEffect->setActive(false);
}

} // namespace casino
