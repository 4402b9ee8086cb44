/*
 * Adds two optional effects to the start of the base class's animated transition, then returns
 * that transition's routine for the caller to run. A sound key that isn't mapped leaves the music
 * alone, and an empty symbol name leaves the reels alone.
 */
#include "slots/modules/transitions/ZediRizOzu01AnimatedTransitionModule.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ZediRizOzu01AnimatedTransitionModule, BonusGameAnimatedTransition);

void ZediRizOzu01AnimatedTransitionModule::describe(Description<ZediRizOzu01AnimatedTransitionModule>& type)
{
    type.field("MUTATED_BN_SYMBOL_NAME", &ZediRizOzu01AnimatedTransitionModule::MUTATED_BN_SYMBOL_NAME);
}

Routine ZediRizOzu01AnimatedTransitionModule::doTransition()
{
    // Not a routine of its own: these happen as the transition is asked for, before its first step.
    if (Audio::canSoundBeMapped(BONUS_PORTAL_BG_MUSIC_KEY))
        Audio::switchMusicKeyImmediate(Audio::soundMap(BONUS_PORTAL_BG_MUSIC_KEY), 2);
    if (!MUTATED_BN_SYMBOL_NAME.empty()) {
        // The search covers every slot reel the engine returns, but only its visible symbols.
        // Bonus symbols that are flattened keep their look, and symbols of other kinds are not
        // touched.
        for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                if (symbol->isBonusSymbol() && !symbol->isFlattenedSymbol())
                    symbol->mutateTo(MUTATED_BN_SYMBOL_NAME, {}, true, false, false);
            }
        }
    }
    return BonusGameAnimatedTransition::doTransition();
}

} // namespace casino
