#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Sounds a fanfare when a reel lands whose anticipation the outcome names as the module's symbol: the doubling
/// wild unless a machine says otherwise.
class NextReelFanfareModule : public SlotModule {
public:
    static void describe(Description<NextReelFanfareModule>& type) {}

    bool needsToExecuteOnPlayAnticipationSound(int stoppedReel, const AnticipationSymbols& anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer) override;
    Routine executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols, int bonusHits,
        bool bonusHit, bool scatterHit, bool twHIT, int layer) override;

    static inline const std::string FANFARE_SOUND_KEY = "bonus_symbol_fanfare3";
    static inline const std::string ANTICIPATED_SYMBOL = "W2";
};

} // namespace casino
