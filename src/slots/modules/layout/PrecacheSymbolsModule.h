#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Fills the reel game's symbol pool before play, so that the first spins find the instances they need.
class PrecacheSymbolsModule : public SlotModule {
public:
    struct CacheInformation {
        static void describe(Description<CacheInformation>& type);

        std::string name;
        int numberToCache = 0;
    };

    static void describe(Description<PrecacheSymbolsModule>& type);

    bool needsToExecuteOnBaseGameLoad(const Shared<JSON>& slotGameStartedData) override { return true; }
    Routine executeOnBaseGameLoad(Shared<JSON> slotGameStartedData) override { return cacheSymbolsToPoolCoroutine(); }
    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override { cacheSymbolsToPool(); }

    /// Spread over the first frames of the game; nothing waits for it.
    void cacheSymbolsToPool();
    /// All of each entry at once, an entry a step.
    Routine cacheSymbolsToPoolCoroutine();

    List<CacheInformation> cacheInformation;
};

} // namespace casino
