#pragma once

#include "core/collections/SerializableDictionary.h"
#include "slots/games/SlotModule.h"

namespace casino {

/// Plays a sound of its own for each listed symbol of a shown payline or cluster, in place of the symbol's sound.
class PlayOverridenSymbolSoundOnPaylineAnimationModule : public SlotModule {
public:
    static void describe(Description<PlayOverridenSymbolSoundOnPaylineAnimationModule>& type);

    bool needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override;
    void executeOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override;
    bool needsToOverridePaylineSounds(const std::string& symbolName) override;
    void executeOverridePaylineSounds(const std::string& symbolName) override;

    SerializableDictionaryOfStringToString symbolSoundsDictionary;
    std::string soundToPlay;
};

} // namespace casino
