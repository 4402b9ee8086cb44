#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Changes to the portal's music as soon as the first bonus symbol of a spin lands on an anticipation reel.
class Gen35PlayAnticipationSoundsModule : public SlotModule {
public:
    static void describe(Description<Gen35PlayAnticipationSoundsModule>& type) {}

    bool needsToExecuteOnPlayAnticipationSound(int stoppedReel, const AnticipationSymbols& anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer) override
    {
        return true;
    }
    Routine executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols, int bonusHits,
        bool bonusHit, bool scatterHit, bool twHIT, int layer) override;

    static inline const std::string PORTAL_MUSIC_KEY = "bonus_portal_bg";
};

} // namespace casino
