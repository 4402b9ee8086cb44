#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Adds the template's sounds when a reel comes to rest on a given kind of symbol, once for each such symbol.
class PlaySpecialSymbolSoundOnSpinEndModule : public SlotModule {
public:
    static void describe(Description<PlaySpecialSymbolSoundOnSpinEndModule>& type);

    struct SpecialSymbolSound {
        static void describe(Description<SpecialSymbolSound>& type);

        std::string soundName;
        float delayBeforeSound = 0;
        bool useSoundMapping = false;
    };

    bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) override { return true; }
    void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;

    /// The start of the names of the symbols that sound.
    std::string symbolName;
    List<SpecialSymbolSound> soundsToPlay;
};

} // namespace casino
