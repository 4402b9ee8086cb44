#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Plays the scatter fanfares by how many scatters have landed and how many the outcome anticipates, the picking
/// bonus's fanfare on its third symbol, and its own sound under the reel anticipation of a scatter spin.
class Ruduvoruvaza01PlayAnticipationSoundsModule : public SlotModule {
public:
    static void describe(Description<Ruduvoruvaza01PlayAnticipationSoundsModule>& type) {}

    bool needsToExecuteOnPlayAnticipationSound(int stoppedReel, const AnticipationSymbols& anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer) override
    {
        return true;
    }
    Routine executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols, int bonusHits,
        bool bonusHit, bool scatterHit, bool twHIT, int layer) override;
    bool needsToPlayReelAnticipationSoundFromModule() override;
    void playReelAnticipationSoundFromModule() override;

    static constexpr float anticipationDelay = 0.1f;
};

} // namespace casino
