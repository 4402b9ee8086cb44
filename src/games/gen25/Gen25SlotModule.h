#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

struct AudioEvent;
class PlayingAudio;

/// Plays the bonus symbols' fanfare and the bonus voice-over itself, the voice-over after the fanfare if so set, and
/// can hold the end of a spin that landed a bonus symbol until the voice-over has ended.
class Gen25SlotModule : public SlotModule {
public:
    static void describe(Description<Gen25SlotModule>& type);

    bool needsToExecuteOnPlayAnticipationSound(int stoppedReel, const AnticipationSymbols& anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer) override;
    Routine executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols, int bonusHits,
        bool bonusHit, bool scatterHit, bool twHIT, int layer) override;
    bool needsToExecuteOnPreSpinNoCoroutine() override { return true; }
    void executeOnPreSpinNoCoroutine() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    Routine playBonusActivateVO();
    void queueBonusActivateVO(const AudioEvent& audioEvent, Ref<PlayingAudio> playingAudio);
    void bonusActivateVOFinishedListener(const AudioEvent& audioEvent, Ref<PlayingAudio> playingAudio);

    static inline const std::string BONUS_SYMBOL_FANFARE_PREFIX = "bonus_symbol_fanfare";
    static inline const std::string BONUS_ACTIVATE_VO_KEY = "bonus_activate_VO";

protected:
    bool chainBonusActivateVOToBonusSymbolFanfare = false;
    float BONUS_ACTIVATE_VO_DELAY = 0;
    bool holdUntilVOFinished = false;
    bool bonusActivateVOFinished = true;
    bool bonusHit = false;
};

} // namespace casino
