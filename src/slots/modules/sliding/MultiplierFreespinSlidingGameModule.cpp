/*
 * Counts the free spins and walks the multiplier ladder on top of the basic reel slide. When the
 * game starts, it takes over the countdown and shows the first count and step. As the reels slide,
 * the label shows the step that the previous spin chose; once they stop, the outcome picks the
 * step for the next spin. The label therefore changes one callback later than
 * currentMultiplerIndex, which both callbacks share.
 */
#include "slots/modules/sliding/MultiplierFreespinSlidingGameModule.h"

#include "bonus/BonusSpinPanel.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

REGISTER_COMPONENT(MultiplierFreespinSlidingGameModule, BasicSlidingGameModule);

void MultiplierFreespinSlidingGameModule::describe(Description<MultiplierFreespinSlidingGameModule>& type)
{
    using Module = MultiplierFreespinSlidingGameModule;
    type.field("multiplerLabel", &Module::multiplerLabel)
        .field("multiplerAnimator", &Module::multiplerAnimator)
        .field("multiplierOrder", &Module::multiplierOrder)
        .field("MULTIPLIER_ANIMATOR_NAME", &Module::MULTIPLIER_ANIMATOR_NAME)
        .field("END_GAME_DELAY", &Module::END_GAME_DELAY);
}

void MultiplierFreespinSlidingGameModule::onCreate()
{
    BasicSlidingGameModule::onCreate();
    // A null reelGame skips this test, so the module is destroyed only for a game known to be of
    // another kind.
    if (reelGame && !reelGame.as<FreeSpinGame>()) {
        logError("MultiplierFreespinSlidingGameModule only works for freespin games. Destroying.");
        destroy(this);
    }
}

void MultiplierFreespinSlidingGameModule::executeOnSlotGameStartedNoCoroutine(const Shared<JSON>&)
{
    // The spins are counted here, so the game must not count them down as well.
    reelGame->endlessMode = true;
    showSpinCount();
    showMultiplier();
}

Routine MultiplierFreespinSlidingGameModule::executeOnReelsSlidingCallback()
{
    // The slide runs to its end first, so the sound and the new multiplier come once the reels are
    // in place.
    co_yield StartCoroutine(BasicSlidingGameModule::executeOnReelsSlidingCallback());
    Audio::play(Audio::soundMap(MULTIPLIER_ADVANCE_SOUND_KEY));
    showMultiplier();
    if (multiplerAnimator)
        multiplerAnimator->play(MULTIPLIER_ANIMATOR_NAME);
}

Routine MultiplierFreespinSlidingGameModule::executeOnReelsStoppedCallback()
{
    co_yield StartCoroutine(BasicSlidingGameModule::executeOnReelsStoppedCallback());
    const Shared<SlotOutcome> outcome = reelGame->outcome;
    // Any sub-outcome counts as a win. The index climbs to the last step and stays there: with {1,
    // 2, 3} it goes 0, 1, 2, 2. A null outcome counts as a spin that did not pay.
    if (outcome && outcome->getSubOutcomes().count() > 0) {
        if (currentMultiplerIndex < multiplierOrder.count() - 1)
            ++currentMultiplerIndex;
        co_return;
    }

    reelGame->setNumberOfFreespinsRemaining(reelGame->numberOfFreespinsRemaining() - 1);
    showSpinCount();
    // Only the index goes back here; the label keeps the old multiplier until the next slide calls
    // showMultiplier.
    currentMultiplerIndex = 0;
    // Waiting inside the callback keeps it from finishing until the closing sound and the delay
    // are over.
    if (reelGame->numberOfFreespinsRemaining() == 0) {
        co_yield StartCoroutine(playCustomGameEndedSound());
        co_yield RuxoWaitForSeconds(END_GAME_DELAY);
    }
}

// Silent by default; a subclass overrides it, and its routine is awaited before END_GAME_DELAY
// starts.
Routine MultiplierFreespinSlidingGameModule::playCustomGameEndedSound()
{
    co_return;
}

void MultiplierFreespinSlidingGameModule::showMultiplier()
{
    // An index outside the ladder, as with an empty multiplierOrder, leaves the label's text as it
    // was.
    if (multiplerLabel && multiplierOrder.hasIndex(currentMultiplerIndex)) {
        multiplerLabel->setText(Localize::text(
            ALL_WINS_MULTIPLIER_LOC_STRING, CommonText::formatNumber(multiplierOrder[currentMultiplerIndex])));
    }
}

void MultiplierFreespinSlidingGameModule::showSpinCount()
{
    // Without a panel or its label nothing is shown, but the count itself lives in reelGame and
    // stays right.
    if (const auto panel = BonusSpinPanel::instance(); panel && panel->spinCountLabel)
        panel->spinCountLabel->setText(CommonText::formatNumber(reelGame->numberOfFreespinsRemaining()));
}

} // namespace casino
