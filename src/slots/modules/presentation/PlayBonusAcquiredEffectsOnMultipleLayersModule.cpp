/*
 * Plays one bonus sound, starts the outcome animation of the bonus symbols on each chosen pair of
 * layer and reel, then waits a fixed time. Layers 0 and 1 with reels 0 and 2 give four lookups.
 */
#include "slots/modules/presentation/PlayBonusAcquiredEffectsOnMultipleLayersModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(PlayBonusAcquiredEffectsOnMultipleLayersModule, SlotModule);

void PlayBonusAcquiredEffectsOnMultipleLayersModule::describe(
    Description<PlayBonusAcquiredEffectsOnMultipleLayersModule>& type)
{
    using Module = PlayBonusAcquiredEffectsOnMultipleLayersModule;
    type.field("bonusAnimationLength", &Module::bonusAnimationLength)
        .field("layersToPlayBonusEffects", &Module::layersToPlayBonusEffects)
        .field("bonusReels", &Module::bonusReels);
}

Routine PlayBonusAcquiredEffectsOnMultipleLayersModule::executePlayBonusAcquiredEffectsOverride()
{
    Audio::play(Audio::soundMap(BN_ANIM_SOUND_KEY));
    for (const int layer : layersToPlayBonusEffects) {
        for (const int reelIndex : bonusReels) {
            const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(reelIndex, -1, layer);
            // When the engine gives no reel for the pair, an empty list stands in and the pair is
            // skipped.
            for (const Shared<SlotSymbol>& symbol : reel ? reel->visibleSymbols : List<Shared<SlotSymbol>>()) {
                if (symbol->isBonusSymbol())
                    symbol->animateOutcome();
            }
        }
    }
    // The animations do not report their end here, so bonusAnimationLength must cover the longest
    // of them or the game moves on while symbols are still animating.
    co_yield RuxoWaitForSeconds(bonusAnimationLength);
}

} // namespace casino
