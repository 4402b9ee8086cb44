#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class RichText;
} // namespace platform

namespace casino {

/// Plays over a daily bonus while the race multiplies it, and works out the multiplied win.
class RaceToRichesBonus : public RuxoCoroutineBehaviour {
public:
    static constexpr float ROLLUP_LENGTH = 1.0f;
    static constexpr float WAIT_AFTER_ROLLUP_LENGTH = 0.5f;

    static void describe(Description<RaceToRichesBonus>& type);

    Routine play(int64_t winScore);
    virtual void playSounds() {}

    Ref<Animator> raceToRichesAnimator;
    Ref<RichText> raceToRichesOriginalScoreLabel;
    Ref<RichText> raceToRichesNewScoreLabel;
    Ref<RichText> raceToRichesBonusLabel;
    Ref<RichText> raceToRichesMultiplierLabel;
    int64_t finalScore = 0;
};

/// The vault theme's multiplied daily bonus, with the vault's sounds.
class RaceToRichesBonusVault : public RaceToRichesBonus {
public:
    static void describe(Description<RaceToRichesBonusVault>& type) {}

    void playSounds() override;
};

} // namespace casino
