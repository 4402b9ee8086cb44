#include "games/gen08/Gen08FreeSpins.h"

#include "app/Layers.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/RuxoWaits.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Gen08FreeSpins, FreeSpinGame);

namespace {

constexpr const char* M3_OVERLAY_IDLE_ANIM_NAME = "m3_idle";
constexpr bool IS_FREE_SPINS = true;

using Feature = Gen08::ReelFeatureEnum;

} // namespace

void Gen08FreeSpins::describe(Description<Gen08FreeSpins>& type)
{
    Gen08::describeFeatureScene(type);
}

Gen08FreeSpins::Gen08FreeSpins()
{
    featureTexts.resize(3);
}

void Gen08FreeSpins::onDestroy()
{
    FreeSpinGame::onDestroy();
    Gen08::unparentAnimationsObjects();
}

Routine Gen08FreeSpins::prespin()
{
    co_yield StartCoroutine(FreeSpinGame::prespin());
    setCakeFrameActive(false);
    Gen08::resetWD1SymbolsLayer(this);
    Gen08::turnOffLargeSymbols(m1LargeSymbols, m2LargeSymbols, m3LargeSymbols);
    Gen08::splitAnyLargeSideSymbols(this);
}

void Gen08FreeSpins::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Gen08FreeSpins::reelsStoppedCoroutine()
{
    while (Gen08::areLargeSymbolOverlaysAnimating(m1LargeSymbols, m2LargeSymbols, m3LargeSymbols))
        co_yield nextFrame;

    const Gen08::Continuation endOfSpin{this, [this] { ReelGame::reelsStoppedCallback(); }};
    switch (Gen08::getTriggeredFeature(this)) {
    case Feature::LollipopWildRespinsM1:
        Audio::play(Gen08::M1_FEATURE_START_VO_SOUND_NAME);
        co_yield StartCoroutine(Gen08::playFeatureTextAnimation(featureTexts[0]));
        StartCoroutine(Gen08::doLollipopRespins(this, endOfSpin));
        break;
    case Feature::ChocolateRainWildsM2:
        Audio::play(Gen08::CHOCOLATE_RAIN_VO);
        co_yield StartCoroutine(Gen08::playFeatureTextAnimation(featureTexts[1]));
        StartCoroutine(Gen08::doChocolateRainWilds(this, endOfSpin, chocolateRainEffectsParent,
            chocolateWildRevealTemplate, ambientRainAnimators, m2LargeSymbols, IS_FREE_SPINS));
        break;
    default:
        Gen08::swapOverlaysForSymbolInstance(this, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, IS_FREE_SPINS);
        ReelGame::reelsStoppedCallback();
        break;
    }
}

Routine Gen08FreeSpins::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    Gen08::changeSymbolToLollipop(this, symbol, stickySymbolName, row, lollipopEffectTemplate);
    co_yield RuxoWaitForSeconds(Gen08::TIME_BETWEEN_STICKY_M1_WILDS);
}

void Gen08FreeSpins::preReleaseStickySymbolAnimator(const Ref<SymbolAnimator>& animator)
{
    CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS, -1);
}

std::string Gen08FreeSpins::getFeatureAnticipationName()
{
    return Gen08::getFeatureAnticipationName(this);
}

void Gen08FreeSpins::startNextReevaluationSpin()
{
    const Gen08::Continuation respin{this, [this] { FreeSpinGame::startNextReevaluationSpin(); }};
    switch (Gen08::getTriggeredFeature(this)) {
    case Feature::LollipopWildRespinsM1:
        StartCoroutine(Gen08::startLollipopRespin(m1LargeSymbols, respin));
        break;
    case Feature::SugarFrostingM3:
        for (const Ref<Animator>& overlay : m3LargeSymbols) {
            if (!overlay)
                continue;
            overlay->sceneObject()->setActive(true);
            overlay->play(M3_OVERLAY_IDLE_ANIM_NAME);
        }
        Gen08::splitAnyLargeSideSymbols(this);
        outcomeDisplayController->clearOutcome();
        setCakeFrameActive(true);
        StartCoroutine(Gen08::doFrostingLinkedReels(this, respin, m3FeatureAnticipation, sugarFrostingRespinStartAnim,
            m3LargeSymbols, featureTexts, IS_FREE_SPINS));
        break;
    default:
        FreeSpinGame::startNextReevaluationSpin();
        break;
    }
}

Routine Gen08FreeSpins::handleReevaluationReelStop()
{
    const bool isFinalRespin = !hasReevaluationSpinsRemaining();
    if (isFinalRespin) {
        Gen08::swapOverlaysForSymbolInstance(this, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, IS_FREE_SPINS);
        if (m3FeatureAnticipation && m3FeatureAnticipation->isActiveSelf())
            m3FeatureAnticipation->setActive(false);
    }
    const Feature feature = Gen08::getTriggeredFeature(this);
    if (feature == Feature::LollipopWildRespinsM1 && isFinalRespin) {
        Gen08::hideAllLollipopOverlays();
        Gen08::placeWD1SymbolsOnOverlayLayer(this);
    }
    co_yield StartCoroutine(FreeSpinGame::handleReevaluationReelStop());
    if (isFinalRespin && (feature == Feature::LollipopWildRespinsM1 || feature == Feature::SugarFrostingM3))
        switchBackToNormalBkgMusic();
}

Routine Gen08FreeSpins::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    if (!currentReevaluationSpin)
        co_yield StartCoroutine(Gen08::checkAndPlayReelFeature(
            this, stoppedReel, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, IS_FREE_SPINS));
}

void Gen08FreeSpins::setCakeFrameActive(bool isActive)
{
    if (cakeFrame)
        cakeFrame->setActive(isActive);
    if (normalFrame)
        normalFrame->setActive(!isActive);
}

void Gen08FreeSpins::switchBackToNormalBkgMusic()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(BACKGROUND_MUSIC_SOUND_KEY), BACKGROUND_MUSIC_FADEOUT);
}

} // namespace casino
