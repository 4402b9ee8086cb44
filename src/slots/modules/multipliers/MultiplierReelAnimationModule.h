#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Gives the symbol in a multiplier reel's fixed row its sounds and animations: a sound as the reels start, a reveal
/// named after the symbol when they stop, its win animation with every payline, a fanfare for a bonus symbol landing
/// on that reel, and that bonus symbol's bonus-acquired effect.
class MultiplierReelAnimationModule : public SlotModule {
public:
    static void describe(Description<MultiplierReelAnimationModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPaylineDisplay() override;
    Routine executeOnPaylineDisplay(
        Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor) override;
    bool needsToExecutePlayBonusAcquiredEffectsOverride() override { return hasBNSymbolOnMultiplierReel; }
    Routine executePlayBonusAcquiredEffectsOverride() override;

    void playMultiplierSymbolSound(const std::string& symbolName);

    static inline const std::string SPECIAL_REEL_SPIN_START_SOUND_KEY = "last_reel_multiplier_spin_start";
    static inline const std::string BG_MULTIPLER_REEL_REVEAL_SOUND_KEY_PREFIX = "last_reel_multiplier_";
    static inline const std::string FS_MULTIPLER_REEL_REVEAL_SOUND_KEY_PREFIX = "last_reel_fs_multiplier_";
    static inline const std::string BN_SYMBOL_ANIMATE_KEY = "bonus_symbol_animate";

protected:
    /// The symbol in the multiplier reel's row, or none when the reel shows fewer rows.
    Shared<SlotSymbol> multiplierSymbol() const;
    bool hasBonusMultiplier() const;
    /// The bonus symbol's own effect: its sound and its outcome animation.
    Routine playBonusSymbolEffect();

    int multiplierReelID = 0;
    int multiplierSymbolIndex = 1;
    bool hasBNSymbolOnMultiplierReel = true;
    std::string BN_SYMBOL_INIT_KEY = "bonus_symbol_fanfare3";
};

} // namespace casino
