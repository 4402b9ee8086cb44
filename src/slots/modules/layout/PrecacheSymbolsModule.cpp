/*
 * Asks the reel game to pool the configured numbers of symbols, by one of two paths. Loading a
 * base game runs the coroutine, which takes the entries one after another; the start of a free
 * spin game uses the plain call, which can't wait.
 */
#include "slots/modules/layout/PrecacheSymbolsModule.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(PrecacheSymbolsModule, SlotModule);

void PrecacheSymbolsModule::CacheInformation::describe(Description<CacheInformation>& type)
{
    type.field("name", &CacheInformation::name).field("numberToCache", &CacheInformation::numberToCache);
}

void PrecacheSymbolsModule::describe(Description<PrecacheSymbolsModule>& type)
{
    type.field("cacheInformation", &PrecacheSymbolsModule::cacheInformation);
}

bool PrecacheSymbolsModule::needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson)
{
    // Other games are left to the base game load hook.
    return reelGame->isFreeSpinGame();
}

void PrecacheSymbolsModule::cacheSymbolsToPool()
{
    for (const CacheInformation& entry : cacheInformation) {
        logInfo("Caching " + toText(entry.numberToCache) + " " + entry.name + " symbols.");
        reelGame->cacheSymbolsToPool(entry.name, entry.numberToCache, true);
    }
}

Routine PrecacheSymbolsModule::cacheSymbolsToPoolCoroutine()
{
    for (int i = 0; i < cacheInformation.count(); ++i) {
        // Copied because the routine suspends below, and a reference into the list might not
        // outlive a change to it.
        const CacheInformation entry = cacheInformation[i];
        logInfo("Caching " + toText(entry.numberToCache) + " " + entry.name + " symbols.");
        co_yield reelGame->StartCoroutine(
            reelGame->cacheSymbolsToPoolCoroutine(entry.name, entry.numberToCache, entry.numberToCache));
    }
}

} // namespace casino
