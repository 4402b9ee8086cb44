/*
 * Runs one fade per symbol when a reel begins its rollback and cuts the fades short once the spin
 * is ready to stop. Two flags link the hooks: executePreReelsStopSpinning clears
 * waitingForResponse to end the wait in executeOnBeginRollback, then holds the stop until
 * finishingFade is clear.
 */
#include "slots/modules/tumble/FadeOutFlattenedTumbleSymbolsOnPrespinModule.h"

#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(FadeOutFlattenedTumbleSymbolsOnPrespinModule, SlotModule);

void FadeOutFlattenedTumbleSymbolsOnPrespinModule::describe(
    Description<FadeOutFlattenedTumbleSymbolsOnPrespinModule>& type)
{
    type.field("MAX_FADE_TIME", &FadeOutFlattenedTumbleSymbolsOnPrespinModule::MAX_FADE_TIME);
}

Routine FadeOutFlattenedTumbleSymbolsOnPrespinModule::executeOnBeginRollback(Shared<SlotReel> reel)
{
    waitingForResponse = true;
    finishingFade = true;
    const List<Shared<SlotSymbol>> symbols = reel->symbolList;
    List<Shared<RuxoCoroutine>> fades;
    for (const Shared<SlotSymbol>& symbol : symbols)
        fades.push_back(StartCoroutine(symbol->fadeOutSymbolCoroutine(MAX_FADE_TIME)));

    float elapsed = 0;
    while (waitingForResponse && elapsed < MAX_FADE_TIME) {
        co_yield nextFrame;
        elapsed += Time::delta();
    }
    // With a fade time of one second, an outcome after 0.4 seconds halts the fades part-way. Once
    // the full second has passed, there is nothing left to halt.
    if (elapsed < MAX_FADE_TIME) {
        for (size_t i = 0; i < symbols.size(); ++i) {
            if (const Ref<SymbolAnimator> display = symbols[i]->animator())
                display->haltFade();
            if (fades[i])
                StopCoroutine(fades[i]);
        }
    }
    finishingFade = false;
}

Routine FadeOutFlattenedTumbleSymbolsOnPrespinModule::executePreReelsStopSpinning()
{
    // Has to be cleared before the wait, which would otherwise last until the fade time ran out.
    waitingForResponse = false;
    while (finishingFade)
        co_yield nextFrame;
}

} // namespace casino
