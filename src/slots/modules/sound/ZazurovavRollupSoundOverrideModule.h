#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Chooses the melody that plays while a win rolls up, by the win's size against a ladder of thresholds, and makes
/// the rollup last exactly as long as the melody; free spins roll up without an end sound.
class ZazurovavRollupSoundOverrideModule : public SlotModule {
public:
    static void describe(Description<ZazurovavRollupSoundOverrideModule>& type);

    std::string getSoundKeyForPayout(int64_t payout);
    /// -1 for a key that is not one of the melodies.
    float getSoundLengthForKey(const std::string& soundKey) const;

    bool needsToExecuteRollupSoundOverride() override { return true; }
    std::string executeRollupSoundOverride(int64_t payout) override { return getSoundKeyForPayout(payout); }
    bool needsToExecuteRollupTermSoundOverride() override;
    std::string executeRollupTermSoundOverride() override { return SILENT_SOUND_KEY; }
    bool needsToExecuteRollupSoundLengthOverride() override { return useCustomPayoutSoundLengths; }
    float executeRollupSoundLengthOverride(const std::string& soundKey) override
    {
        return getSoundLengthForKey(soundKey);
    }

    static inline const std::string SILENT_SOUND_KEY = "null_fx";

protected:
    void onCreate() override;
    void fillSoundKeys();

    List<int64_t> scoreThresholds = {4, 9, 15, 19, 35, 49, 69, 99, 150, 250, 700, 1499};
    List<std::string> payoutSoundNames = {"Melody1AW", "Melody2AW", "Melody3AW", "Melody4AW", "Melody5AW", "Melody6AW",
        "Melody7AW", "Melody8AW", "Melody9AW", "Melody10AW", "Melody11AW", "Melody12AW", "Melody13AW"};
    bool useCustomPayoutSoundLengths = true;
    int64_t payoutThresholdMultiplier = 10;
    List<std::string> payoutSoundKeys;
    OrderedMap<std::string, float> soundKeysToLengths;
};

} // namespace casino
