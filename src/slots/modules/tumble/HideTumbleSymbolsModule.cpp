/*
 * Removes a winning symbol behind a hide effect, staggered by reel, or at once when no effect
 * template is set. The effect is created at the symbol's position, outlasts the symbol's clean-up
 * and is destroyed last.
 */
#include "slots/modules/tumble/HideTumbleSymbolsModule.h"

#include "media/audio/Audio.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(HideTumbleSymbolsModule, SlotModule);

void HideTumbleSymbolsModule::describe(Description<HideTumbleSymbolsModule>& type)
{
    using Module = HideTumbleSymbolsModule;
    type.field("hideAnimationTemplate", &Module::hideAnimationTemplate)
        .field("hideAnimationSoundsPerReel", &Module::hideAnimationSoundsPerReel)
        .field("timeToWaitBeforeAnimationPerReel", &Module::timeToWaitBeforeAnimationPerReel)
        .field("timeToWaitBeforeSymbolCleanUp", &Module::timeToWaitBeforeSymbolCleanUp)
        .field("timeToWaitAfterSymbolCleanUp", &Module::timeToWaitAfterSymbolCleanUp);
}

Routine HideTumbleSymbolsModule::cleanUpWinningSymbolsInTumbleReel(Shared<SlotSymbol> symbol)
{
    if (!hideAnimationTemplate) {
        symbol->cleanUp();
        co_return;
    }
    const int reelIndex = symbol->reel->reelID - 1;
    // Reel ids count from 1, so the first reel does not wait. At 0.2 seconds per reel, the reel
    // with id 3 waits 2 * 0.2 = 0.4 seconds.
    co_yield RuxoWaitForSeconds(static_cast<float>(reelIndex) * timeToWaitBeforeAnimationPerReel);

    const Ref<SceneObject> effect = instantiate(hideAnimationTemplate);
    effect->transform()->setPosition(symbol->transform()->position());
    effect->setActive(true);
    // A reel beyond the end of the list, or with an empty entry, plays no sound.
    if (hideAnimationSoundsPerReel.hasIndex(reelIndex) && !hideAnimationSoundsPerReel[reelIndex].empty())
        Audio::playSoundMapOrSoundKey(hideAnimationSoundsPerReel[reelIndex]);

    // The symbol stays under the running effect for this long, and the second wait lets the effect
    // play on over the emptied cell.
    co_yield RuxoWaitForSeconds(timeToWaitBeforeSymbolCleanUp);
    symbol->cleanUp();
    co_yield RuxoWaitForSeconds(timeToWaitAfterSymbolCleanUp);
    destroy(effect);
}

} // namespace casino
