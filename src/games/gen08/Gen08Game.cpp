// The one road through a spin of the candy machine, for its base game and its free spins alike.

#include "games/gen08/Gen08Game.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "games/gen08/Gen08.h"
#include "games/gen08/Gen08FreeSpins.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

namespace {

constexpr const char* M3_OVERLAY_IDLE_ANIM_NAME = "m3_idle";

using Feature = Gen08::ReelFeatureEnum;

} // namespace

template <class Host>
Gen08Game<Host>::Gen08Game()
{
    // Gives indices 0 to 2 a slot (lollipop, chocolate rain, frosting), because
    // reelsStoppedCoroutine() reads 0 and 1 without a bounds check.
    featureTexts.resize(3);
}

template <class Host>
Routine Gen08Game<Host>::prespin()
{
    // The host's own preparation runs to its end first; the leftovers of the last spin, such as
    // the cake frame and the large overlays, are cleared after it.
    co_yield this->StartCoroutine(Host::prespin());
    setCakeFrameActive(false);
    Gen08::resetWD1SymbolsLayer(this);
    Gen08::turnOffLargeSymbols(m1LargeSymbols, m2LargeSymbols, m3LargeSymbols);
    Gen08::splitAnyLargeSideSymbols(this);
}

template <class Host>
void Gen08Game<Host>::reelsStoppedCallback()
{
    // Returns at once. The host's callback, which ends the spin, runs later from the coroutine.
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

template <class Host>
Routine Gen08Game<Host>::reelsStoppedCoroutine()
{
    if constexpr (!IS_FREE_SPINS) {
        if (this->outcome->isBonus()) {
            co_yield this->StartCoroutine(this->doPlayBonusAcquiredEffects());
            co_yield this->StartCoroutine(doFreeSpinsTransition());
        }
    }
    // The side reels' overlays may still be playing from their reel stops; a feature or a swap
    // that began now would cut into them.
    while (Gen08::areLargeSymbolOverlaysAnimating(m1LargeSymbols, m2LargeSymbols, m3LargeSymbols))
        co_yield nextFrame;

    // Ending the spin is handed to the feature as a continuation, since the feature's routine is
    // started here without being waited for. Each path must reach the host's callback once: the
    // lollipop routine calls it straight away, the chocolate rain after its last wild, and the
    // default case directly.
    const Gen08::Continuation endOfSpin{this, [this] { Host::reelsStoppedCallback(); }};
    switch (Gen08::getTriggeredFeature(this)) {
    case Feature::LollipopWildRespinsM1:
        Audio::play(Gen08::M1_FEATURE_START_VO_SOUND_NAME);
        co_yield this->StartCoroutine(Gen08::playFeatureTextAnimation(featureTexts[0]));
        this->StartCoroutine(Gen08::doLollipopRespins(this, endOfSpin));
        break;
    case Feature::ChocolateRainWildsM2:
        Audio::play(Gen08::CHOCOLATE_RAIN_VO);
        co_yield this->StartCoroutine(Gen08::playFeatureTextAnimation(featureTexts[1]));
        this->StartCoroutine(Gen08::doChocolateRainWilds(this, endOfSpin, chocolateRainEffectsParent,
            chocolateWildRevealTemplate, ambientRainAnimators, m2LargeSymbols, IS_FREE_SPINS));
        break;
    default:
        // The frosting feature also comes through here. Its show waits for
        // startNextReevaluationSpin(), which switches the m3 overlays on itself.
        Gen08::swapOverlaysForSymbolInstance(this, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, IS_FREE_SPINS);
        Host::reelsStoppedCallback();
        break;
    }
}

template <class Host>
Routine Gen08Game<Host>::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    Gen08::changeSymbolToLollipop(this, symbol, stickySymbolName, row, lollipopEffectTemplate);
    // Holds the caller that waits on this routine, so that wilds sticking one after another are
    // spaced out.
    co_yield RuxoWaitForSeconds(Gen08::TIME_BETWEEN_STICKY_M1_WILDS);
}

template <class Host>
void Gen08Game<Host>::preReleaseStickySymbolAnimator(const Ref<SymbolAnimator>& animator)
{
    CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS, -1);
}

template <class Host>
std::string Gen08Game<Host>::getFeatureAnticipationName()
{
    return Gen08::getFeatureAnticipationName(this);
}

template <class Host>
void Gen08Game<Host>::startNextReevaluationSpin()
{
    // The features stage their respins before spinning them, and no spin of the player's may slip in meanwhile.
    if constexpr (!IS_FREE_SPINS)
        this->setIsGameBusy(true);
    // The host's respin is wrapped so that the reels start only when the staging routine calls it.
    // Calling the host directly in a feature case would spin the reels under the animation.
    const Gen08::Continuation respin{this, [this] { Host::startNextReevaluationSpin(); }};
    switch (Gen08::getTriggeredFeature(this)) {
    case Feature::LollipopWildRespinsM1:
        this->StartCoroutine(Gen08::startLollipopRespin(m1LargeSymbols, respin));
        break;
    case Feature::SugarFrostingM3:
        CommonAnimation::setActiveOnAll(m3LargeSymbols, true);
        // The idle holds the overlays until doFrostingLinkedReels() plays its own animation on the
        // same list.
        CommonAnimation::playOnAll(m3LargeSymbols, M3_OVERLAY_IDLE_ANIM_NAME);
        Gen08::splitAnyLargeSideSymbols(this);
        this->outcomeDisplayController->clearOutcome();
        // The cake frame stays through the respin and is taken down by the next prespin().
        setCakeFrameActive(true);
        this->StartCoroutine(Gen08::doFrostingLinkedReels(this, respin, m3FeatureAnticipation,
            sugarFrostingRespinStartAnim, m3LargeSymbols, featureTexts, IS_FREE_SPINS));
        break;
    default:
        Host::startNextReevaluationSpin();
        break;
    }
}

template <class Host>
Routine Gen08Game<Host>::handleReevaluationReelStop()
{
    // Read once before the host handles the stop, so the steps before and after that wait agree on
    // whether this was the last respin.
    const bool isFinalRespin = !this->hasReevaluationSpinsRemaining();
    if (isFinalRespin) {
        Gen08::swapOverlaysForSymbolInstance(this, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, IS_FREE_SPINS);
        if (m3FeatureAnticipation && m3FeatureAnticipation->isActiveSelf())
            m3FeatureAnticipation->setActive(false);
    }
    const Feature feature = Gen08::getTriggeredFeature(this);
    if (feature == Feature::LollipopWildRespinsM1 && isFinalRespin) {
        // Until the last respin the lollipops stay over their stuck symbols. Now they go back to
        // the pool and the WD1 symbols themselves move to the overlay layer, where they stay until
        // prespin() resets them.
        Gen08::hideAllLollipopOverlays();
        Gen08::placeWD1SymbolsOnOverlayLayer(this);
    }
    co_yield this->StartCoroutine(Host::handleReevaluationReelStop());
    // Comes after the host's handling, so the feature's music lasts until that is done. Chocolate
    // rain has no respin and is not listed.
    if (isFinalRespin && (feature == Feature::LollipopWildRespinsM1 || feature == Feature::SugarFrostingM3))
        switchBackToNormalBkgMusic();
}

// During a respin this finishes at once, so a reel that stops then cannot set off a side-reel
// feature a second time.
template <class Host>
Routine Gen08Game<Host>::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // The feature modules' own reel-stop hooks are left out on purpose: this machine stages its side reels itself.
    if (!this->_currentReevaluationSpin)
        co_yield this->StartCoroutine(Gen08::checkAndPlayReelFeature(
            this, stoppedReel, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, IS_FREE_SPINS));
}

// The two frames are opposites: one shows while the other hides. Each is tested by itself, so a
// scene may have just one or neither.
template <class Host>
void Gen08Game<Host>::setCakeFrameActive(bool isActive)
{
    if (cakeFrame)
        cakeFrame->setActive(isActive);
    if (normalFrame)
        normalFrame->setActive(!isActive);
}

// The member definitions live in this source file, so both hosts must be instantiated here for
// other files to link against them. A further host would need its own line.
template class Gen08Game<SlotBaseGame>;
template class Gen08Game<FreeSpinGame>;

} // namespace casino
