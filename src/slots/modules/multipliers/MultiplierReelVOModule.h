#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Announces the multiplier that a multiplier reel landed on a paying spin, and silences the paylines' symbol sounds.
class MultiplierReelVOModule : public SlotModule {
public:
    static void describe(Description<MultiplierReelVOModule>& type);

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToOverridePaylineSounds(const List<Shared<SlotSymbol>>& slotSymbols) override
    {
        return overridePaylineSounds;
    }
    using SlotModule::needsToOverridePaylineSounds;

protected:
    void onCreate() override;

    int multiplierReelID = 0;
    int multiplierSymbolIndex = 1;
    bool overridePaylineSounds = true;
    std::string w2SoundKey;
    std::string w3SoundKey;
    std::string w5SoundKey;
    std::string w8SoundKey;
    std::string w10SoundKey;
    OrderedMap<std::string, std::string> dict;
};

} // namespace casino
