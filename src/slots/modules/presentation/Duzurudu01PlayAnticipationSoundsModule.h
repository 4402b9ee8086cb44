#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Greets the third bonus symbol of a spin with the sound that leads into the bonus.
class Duzurudu01PlayAnticipationSoundsModule : public SlotModule {
public:
    static constexpr const char* TRANSITION_SOUND = "BonusTransitionDuzurudu01";
    static constexpr float TRANSITION_SOUND_DELAY = 0.6f;
    static constexpr int BONUS_SYMBOLS_NEEDED = 3;

    bool needsToExecuteOnPlayAnticipationSound(int stoppedReel, const AnticipationSymbols& anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer) override
    {
        return true;
    }
    Routine executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols, int bonusHits,
        bool bonusHit, bool scatterHit, bool twHIT, int layer) override;
};

} // namespace casino
