#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class PlayingAudio;

/// A base game styled as a cabinet of mechanical reels: a hum while the reels spin, one wild sound a spin when the
/// first symbol to animate is a wild, and testers' keys that stop the reels where anticipation shows on each row.
class MechanicalReelGame : public SlotBaseGame {
public:
    static constexpr const char* W2_ANIMATING_SOUND = "SymbolW2HiLimit7";

    void SymbolAnimatingCallback(const Ref<SymbolAnimator>& animator) override;
    Routine prespin() override;
    void reelsStoppedCallback() override;
    void touchKey(KeyCode keyCode) override;

    Ref<PlayingAudio> backgroundHum;
    bool playedWDAudio = false;
    ForcedOutcomeTable anticipationTop;
    ForcedOutcomeTable anticipationMiddle;
    ForcedOutcomeTable anticipationBottom;

protected:
    /// Played when a spin begins, before the hum; none when empty.
    virtual std::string spinStartSound() const { return {}; }
    virtual std::string spinningSound() const { return {}; }
    /// What the game does once the hum has stopped: by default, what every base game does.
    virtual void afterReelsStopped();
    /// The tables of the digit keys from 1, in order.
    virtual List<const ForcedOutcomeTable*> forcedKeys() const;
    static void addForced(ForcedOutcomeTable& table, const std::string& gameKey, int tier, List<int> stops);
};

} // namespace casino
