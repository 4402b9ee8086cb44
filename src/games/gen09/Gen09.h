#pragma once

#include "slots/games/cascade/TumbleSlotBaseGame.h"

namespace casino {

class ReelGameBackground;

/// The cascade machine whose bonus is free spins or a wheel. Free spins come in behind a welcome transition; for the
/// wheel the symbols vanish, the wings show, the top bar and the spin panel leave and the background slides down out
/// of view. Behind the bonus game all of it is back in place.
class Gen09 : public TumbleSlotBaseGame {
public:
    static constexpr float BG_SLIDE_Y_DISTANCE = -1.3f;
    static constexpr float MUSIC_FADE_OUT = 2.0f;
    static constexpr float INTRO_VO_DELAY = 0.6f;

    static void describe(Description<Gen09>& type);

    void goIntoBonus() override;
    Routine animateAllBonusSymbols() override;
    Routine doWheelTransition();

    Ref<SceneObject> freeSpinTransitionTemplate;
    Ref<SceneObject> backgroundSlider;
    Ref<ReelGameBackground> backgroundScript;

protected:
    /// The music and voice under the free-spin transition, from its showing to its hiding.
    virtual Routine playFreeSpinTransition();
    virtual void startWheelMusic();
    virtual void hideSymbolsForWheel();
};

} // namespace casino
