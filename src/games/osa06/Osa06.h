#pragma once

#include "games/gen09/Gen09.h"

namespace casino {

/// The haunted-forest twin of gen09: the same free-spin and wheel transitions, with its own sounds played by name, and
/// its symbols hidden whole for the wheel.
class Osa06 : public Gen09 {
public:
    static constexpr const char* BONUS_SYMBOL_SOUND = "SymbolBonusWheelHauntedForest";
    static constexpr const char* TRANSITION_PART_1_SOUND = "Transition2FreespinPt1HauntedForest";
    static constexpr const char* INTRO_VO_SOUND = "FreespinIntroVOHauntedForest";
    static constexpr const char* TRANSITION_PART_2_SOUND = "Transition2FreespinPt2HauntedForest";
    static constexpr float TRANSITION_PART_2_DELAY = 3.0f;
    static constexpr float FREE_SPIN_TRANSITION_TIME = 4.4f;

    Routine playBonusAcquiredEffects() override;

protected:
    Routine playFreeSpinTransition() override;
    void startWheelMusic() override;
    void hideSymbolsForWheel() override;
};

} // namespace casino
