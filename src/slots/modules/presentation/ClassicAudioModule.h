/*
 * Hooks a slot's spin events to sounds, with public switches that choose which of them play.
 */
#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

// Enough for the Ref handles declared here; code that plays or stops them needs the full type.
class PlayingAudio;

/// The sound of a mechanical slot: no background music, a soft casino ambience, reel loops while the reels turn and
/// bells for landing bonus symbols and big wins.
class ClassicAudioModule : public SlotModule {
public:
    static void describe(Description<ClassicAudioModule>& type);

    bool needsToExecuteOnReelsSpinning() override { return true; }
    Routine executeOnReelsSpinning() override;
    // True even with stopAnticipationSound off; the switch is tested inside the routine, which
    // then only waits a frame.
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override { return true; }
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnPlayAnticipationSound(int stoppedReel, const AnticipationSymbols& anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer) override
    {
        return true;
    }
    Routine executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols, int bonusHits,
        bool bonusHit, bool scatterHit, bool twHIT, int layer) override;
    // Claims this step only while the bell is on, and the step itself does nothing: the bell rings
    // from executeOnReelsStoppedCallback.
    bool needsToExecuteOnPreBigWin() override { return playBigWinBell; }
    Routine executeOnPreBigWin() override { return {}; }
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

    // Handles of the loops now playing, filled as the reels spin and emptied when they have
    // stopped.
    List<Ref<PlayingAudio>> reelSpinAudio;
    bool reelMechLoop = true;
    bool overrideBgMusic = true;
    bool reelSpinBaseOnSpin = true;
    bool playBonusAnimateSound = true;
    bool stopAnticipationSound = false;
    bool playBonusBells = false;
    bool playBigWinBell = false;
    bool playSofterAmbience = true;

protected:
    void onCreate() override;

private:
    int reelCount() const;
};

} // namespace casino
