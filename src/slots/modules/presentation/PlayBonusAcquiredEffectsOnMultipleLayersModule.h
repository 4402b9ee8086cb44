#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// The bonus-acquired presentation of a machine of several reel layers: the bonus symbols of the chosen reels of the
/// chosen layers animate, and the base game waits the animations' length.
class PlayBonusAcquiredEffectsOnMultipleLayersModule : public SlotModule {
public:
    static void describe(Description<PlayBonusAcquiredEffectsOnMultipleLayersModule>& type);

    static constexpr const char* BN_ANIM_SOUND_KEY = "bonus_symbol_animate";

    bool needsToExecutePlayBonusAcquiredEffectsOverride() override { return true; }
    Routine executePlayBonusAcquiredEffectsOverride() override;

    float bonusAnimationLength = 0;
    List<int> layersToPlayBonusEffects;
    /// From 0, on each of those layers.
    List<int> bonusReels;
};

} // namespace casino
