// The one road through a spin of the film machine, for its base game and its free spins alike.

#include "games/osa01/Osa01Game.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "games/osa01/Osa01.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

namespace {

using Feature = Osa01::ReelFeatureEnum;

} // namespace

// The host's own preparation is waited for first. Then last spin's large overlays are hidden and
// large side symbols split, so neither is carried into the new spin.
template <class Host>
Routine Osa01Game<Host>::prespin()
{
    co_yield this->StartCoroutine(Host::prespin());
    Osa01::turnOffLargeSymbols(glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols);
    Osa01::splitAnyLargeSideSymbols(this);
}

// Runs on the shared runner and not on this game, so the outer routine does not belong to the
// game; the steps inside it are still started on the game.
template <class Host>
void Osa01Game<Host>::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

template <class Host>
Routine Osa01Game<Host>::reelsStoppedCoroutine()
{
    // A member outlives the spin, so it is cleared here; a leftover true would restore the scenery
    // after a spin that never slid.
    madeBonusEntry = false;
    // Decided at compile time: for the free spins the block is discarded, so FreeSpinGame need not
    // have the bonus effects called in it.
    if constexpr (!IS_FREE_SPINS) {
        if (this->outcome->isBonus()) {
            madeBonusEntry = true;
            co_yield this->StartCoroutine(this->doPlayBonusAcquiredEffects());
            co_yield this->StartCoroutine(doBonusEntry());
        }
    }
    // Overlays set moving when their reel stopped must finish before a feature's text or the end
    // of the spin may follow.
    while (Osa01::areLargeSymbolOverlaysAnimating(glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols))
        co_yield nextFrame;

    // The Host:: prefix matters: a plain call would reach this class's override and start the
    // whole routine again.
    const Osa01::Continuation endOfSpin{this, [this] { Host::reelsStoppedCallback(); }};
    // Glinda and the witch pass the end of the spin on to their routine, which calls it when done.
    // The slippers and the default case swap the overlays and end the spin right here.
    switch (Osa01::getTriggeredFeature(this)) {
    case Feature::GlindaBubbleRespinsM1:
        co_yield this->StartCoroutine(Osa01::playFeatureTextAnimation(glindaFeatureTextObj, featureTextAnimation));
        this->StartCoroutine(Osa01::doGlindaBubbleRespins(this, endOfSpin));
        break;
    case Feature::RuraruWitchFireBallWildsM2:
        co_yield this->StartCoroutine(Osa01::playFeatureTextAnimation(ruraruWitchFeatureTextObj, featureTextAnimation));
        // Not waited for: the spin ends from inside that routine, after the monkey's last flight.
        this->StartCoroutine(Osa01::doRuraruWitchFireballWilds(
            this, endOfSpin, monkey, monkeyHeldSymbol, ruraruWitchLargeSymbols, IS_FREE_SPINS));
        break;
    case Feature::RubySlippersLinkedReelsM3:
        co_yield this->StartCoroutine(Osa01::playFeatureTextAnimation(dorothyFeatureTextObj, featureTextAnimation));
        Osa01::swapOverlaysForSymbolInstance(
            this, glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols, IS_FREE_SPINS);
        Host::reelsStoppedCallback();
        break;
    default:
        Osa01::swapOverlaysForSymbolInstance(
            this, glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols, IS_FREE_SPINS);
        Host::reelsStoppedCallback();
        break;
    }
    if (madeBonusEntry)
        co_yield this->StartCoroutine(restoreAfterBonusEntry());
}

template <class Host>
Routine Osa01Game<Host>::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickSymbolName, int row)
{
    Osa01::changeSymbolToBubble(this, symbol, stickSymbolName, row);
    // The change above is immediate; this pause spaces out the bubbles for a caller that waits on
    // each routine.
    co_yield RuxoWaitForSeconds(Osa01::TIME_BETWEEN_GLINDA_BUBBLES);
}

template <class Host>
std::string Osa01Game<Host>::getFeatureAnticipationName()
{
    return Osa01::getFeatureAnticipationName(this);
}

template <class Host>
void Osa01Game<Host>::startNextReevaluationSpin()
{
    // Only the slippers need a lead-in, so other respins go straight to the host.
    if (Osa01::getTriggeredFeature(this) != Feature::RubySlippersLinkedReelsM3) {
        Host::startNextReevaluationSpin();
        return;
    }
    for (const Ref<Animator>& overlay : dorothyLargeSymbols) {
        if (overlay)
            overlay->sceneObject()->setActive(true);
    }
    Osa01::splitAnyLargeSideSymbols(this);
    this->outcomeDisplayController->clearOutcome();
    // Bound to the host's version, because this override would find the slippers again and repeat
    // the lead-in without ever spinning.
    const Osa01::Continuation respin{this, [this] { Host::startNextReevaluationSpin(); }};
    this->StartCoroutine(Osa01::doRubySlippersLinkedReels(this, respin, rubySlipperAnticipation, IS_FREE_SPINS));
}

template <class Host>
Routine Osa01Game<Host>::handleReevaluationReelStop()
{
    // Taken before the host handles the stop and kept, so the steps before and after that handling
    // agree even if it changes the number of spins left.
    const bool isFinalRespin = !this->hasReevaluationSpinsRemaining();
    if (isFinalRespin) {
        Osa01::swapOverlaysForSymbolInstance(
            this, glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols, IS_FREE_SPINS);
        if (rubySlipperAnticipation && rubySlipperAnticipation->isActiveSelf())
            rubySlipperAnticipation->setActive(false);
    }
    co_yield this->StartCoroutine(Host::handleReevaluationReelStop());
    const Feature feature = Osa01::getTriggeredFeature(this);
    // Only after the last respin, and only for the two features that respin; the witch's wilds
    // leave the music alone.
    if (isFinalRespin && (feature == Feature::GlindaBubbleRespinsM1 || feature == Feature::RubySlippersLinkedReelsM3))
        switchBackToNormalBkgMusic();
}

template <class Host>
Routine Osa01Game<Host>::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // The feature modules' own reel-stop hooks are left out on purpose: this machine stages its side reels itself.
    if (!this->_currentReevaluationSpin)
        co_yield this->StartCoroutine(Osa01::checkAndPlayReelFeature(
            this, stoppedReel, glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols, IS_FREE_SPINS));
}

// The member bodies live in this file, so the two hosts must be instantiated here. A third host
// would compile elsewhere but fail to link without a line of its own.
template class Osa01Game<SlotBaseGame>;
template class Osa01Game<FreeSpinGame>;

} // namespace casino
