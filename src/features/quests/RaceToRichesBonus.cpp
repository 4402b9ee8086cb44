/*
 * Animates the multiplying of a daily bonus and stores the result. play() fills the labels, lets
 * the animation run, then rolls the new score up so that the count ends shortly before the
 * animation does. The multiplier comes from Quest::dailyBonusMultiplier, which the race's server
 * event sets. A themed subclass changes only the sounds.
 */
#include "features/quests/RaceToRichesBonus.h"

#include "features/quests/Quest.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(RaceToRichesBonus, RuxoCoroutineBehaviour);
REGISTER_COMPONENT(RaceToRichesBonusVault, RaceToRichesBonus);

void RaceToRichesBonus::describe(Description<RaceToRichesBonus>& type)
{
    type.field("raceToRichesAnimator", &RaceToRichesBonus::raceToRichesAnimator)
        .field("raceToRichesOriginalScoreLabel", &RaceToRichesBonus::raceToRichesOriginalScoreLabel)
        .field("raceToRichesNewScoreLabel", &RaceToRichesBonus::raceToRichesNewScoreLabel)
        .field("raceToRichesBonusLabel", &RaceToRichesBonus::raceToRichesBonusLabel)
        .field("raceToRichesMultiplierLabel", &RaceToRichesBonus::raceToRichesMultiplierLabel);
}

Routine RaceToRichesBonus::play(int64_t winScore)
{
    // Copied once, so the labels and the computed win agree even if a new multiplier arrives
    // during the animation.
    const int multiplier = Quest::dailyBonusMultiplier;
    raceToRichesNewScoreLabel->setText("");
    raceToRichesBonusLabel->setText(Localize::textUpper("{0}x_bonus", multiplier));
    raceToRichesMultiplierLabel->setText(Localize::textUpper("x{0}", multiplier));
    raceToRichesOriginalScoreLabel->setText(CreditsEconomy::convertCredits(winScore));
    const int64_t multiplied = winScore * multiplier;
    co_yield nextFrame;

    playSounds();
    const float length = raceToRichesAnimator->currentLength();
    // The wait is what remains after the rollup and its pause: a 4 second animation waits 2.5,
    // rolls for 1 and leaves 0.5. A length under 1.5 would give a negative wait, so it is held at
    // zero.
    co_yield RuxoWaitForSeconds(std::max(0.0f, length - ROLLUP_LENGTH - WAIT_AFTER_ROLLUP_LENGTH));

    Audio::play("rollup_daily_bonus");
    co_yield StartCoroutine(
        SlotUtils::rollup(0, multiplied, raceToRichesNewScoreLabel, false, ROLLUP_LENGTH, false, false));
    Audio::play("rollup_term_daily_bonus");
    // Set last and in unconverted credits: 20000 at 3x gives 60000. Callers must let play() finish
    // before reading it.
    finalScore = multiplied;
}

void RaceToRichesBonusVault::playSounds()
{
    Audio::play("XoutEscape");
    Audio::playWithDelay("PTRLightFuse", 1);
}

} // namespace casino
