#pragma once

#include "slots/modules/carryover/CarryoverWinningsModule.h"

namespace casino {

class SlotBaseGame;
class ZazurovavRollupSoundOverrideModule;

/// Rolls the scatter win that brings the free spins up into the winnings display while the bonus symbols celebrate,
/// with a bell, a coin sound and a melody to its size, hands it to the bonus as its starting total, and takes it out
/// of the bonus's final payout again before the base game shows its own wins, which hold it already.
class Zazurovav01CarryoverWinningsModule : public CarryoverWinningsModule {
public:
    static void describe(Description<Zazurovav01CarryoverWinningsModule>& type);

    int64_t calculateOutcomeRollup();
    Routine rollupPayoutToWinningsOnly(int64_t start, int64_t end, float winAudioLen);
    void onRollupPayoutToWinningsOnly(int64_t payoutValue);

    bool needsToExecutePlayBonusAcquiredEffectsOverride() override { return true; }
    Routine executePlayBonusAcquiredEffectsOverride() override;
    bool needsToExecutePreShowNonBonusOutcomes() override { return true; }
    void executePreShowNonBonusOutcomes() override;

protected:
    void onCreate() override;

    std::string BELL_SOUND_NAME = "FeatBellAW";
    std::string SOUND_AFTER_BELL_NAME = "coinXtransMustang";
    bool playSoundAfterBell = true;
    bool waitForSoundAfterBellToFinish = false;
    Ref<ZazurovavRollupSoundOverrideModule> rollupSoundOverrideModule;
    Ref<SlotBaseGame> slotBaseGame;
};

} // namespace casino
