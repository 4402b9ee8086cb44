#include "games/gen08/Gen08.h"

#include "app/Layers.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/RuxoWaits.h"
#include "core/scene/CommonSceneObject.h"
#include "games/gen08/Gen08FreeSpins.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Reset.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Gen08, SlotBaseGame);

namespace {

constexpr const char* M3_OVERLAY_IDLE_ANIM_NAME = "m3_idle";

/// The pools outlive both games, but not the app's run, which tests repeat within one process.
void forgetEffectPools()
{
    Gen08::isRaining = false;
    Gen08::numEffectsBeingWaitedOn = 0;
    Gen08::freeChocolateWildRevealEffects.clear();
    Gen08::freeLollipopEffects.clear();
    Gen08::usedLollipopEffects.clear();
}

REGISTER_SHUTDOWN(forgetEffectPools);

} // namespace

template <class Game>
void Gen08::describeFeatureScene(Description<Game>& type)
{
    type.field("m1LargeSymbols", &Game::m1LargeSymbols)
        .field("m2LargeSymbols", &Game::m2LargeSymbols)
        .field("m3LargeSymbols", &Game::m3LargeSymbols)
        .field("featureTexts", &Game::featureTexts)
        .field("m3FeatureAnticipation", &Game::m3FeatureAnticipation)
        .field("chocolateRainEffectsParent", &Game::chocolateRainEffectsParent)
        .field("ambientRainAnimators", &Game::ambientRainAnimators)
        .field("chocolateWildRevealTemplate", &Game::chocolateWildRevealTemplate)
        .field("sugarFrostingRespinStartAnim", &Game::sugarFrostingRespinStartAnim)
        .field("lollipopEffectTemplate", &Game::lollipopEffectTemplate)
        .field("normalFrame", &Game::normalFrame)
        .field("cakeFrame", &Game::cakeFrame);
}

template void Gen08::describeFeatureScene(Description<Gen08FreeSpins>& type);

void Gen08::describe(Description<Gen08>& type)
{
    describeFeatureScene(type);
    type.field("gameBackground", &Gen08::gameBackground)
        .field("freeSpinTransitionAnimator", &Gen08::freeSpinTransitionAnimator);
}

Gen08::Gen08()
{
    featureTexts.resize(3);
}

void Gen08::onDestroy()
{
    SlotBaseGame::onDestroy();
    freeChocolateWildRevealEffects.clear();
    freeLollipopEffects.clear();
}

Routine Gen08::prespin()
{
    co_yield StartCoroutine(SlotBaseGame::prespin());
    setCakeFrameActive(false);
    resetWD1SymbolsLayer(this);
    turnOffLargeSymbols(m1LargeSymbols, m2LargeSymbols, m3LargeSymbols);
    splitAnyLargeSideSymbols(this);
}

void Gen08::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Gen08::reelsStoppedCoroutine()
{
    if (outcome->isBonus()) {
        co_yield StartCoroutine(doPlayBonusAcquiredEffects());
        co_yield StartCoroutine(doFreeSpinsTransition());
    }
    while (areLargeSymbolOverlaysAnimating(m1LargeSymbols, m2LargeSymbols, m3LargeSymbols))
        co_yield nextFrame;

    const Continuation endOfSpin{this, [this] { SlotBaseGame::reelsStoppedCallback(); }};
    switch (getTriggeredFeature(this)) {
    case ReelFeatureEnum::LollipopWildRespinsM1:
        Audio::play(M1_FEATURE_START_VO_SOUND_NAME);
        co_yield StartCoroutine(playFeatureTextAnimation(featureTexts[0]));
        StartCoroutine(doLollipopRespins(this, endOfSpin));
        break;
    case ReelFeatureEnum::ChocolateRainWildsM2:
        Audio::play(CHOCOLATE_RAIN_VO);
        co_yield StartCoroutine(playFeatureTextAnimation(featureTexts[1]));
        StartCoroutine(doChocolateRainWilds(this, endOfSpin, chocolateRainEffectsParent, chocolateWildRevealTemplate,
            ambientRainAnimators, m2LargeSymbols, false));
        break;
    default:
        swapOverlaysForSymbolInstance(this, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, false);
        SlotBaseGame::reelsStoppedCallback();
        break;
    }
}

Routine Gen08::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    changeSymbolToLollipop(this, symbol, stickySymbolName, row, lollipopEffectTemplate);
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_STICKY_M1_WILDS);
}

void Gen08::preReleaseStickySymbolAnimator(const Ref<SymbolAnimator>& animator)
{
    CommonSceneObject::setLayerRecursively(animator->sceneObject(), Layers::ID_SLOT_REELS, -1);
}

std::string Gen08::getFeatureAnticipationName()
{
    return getFeatureAnticipationName(this);
}

void Gen08::startNextReevaluationSpin()
{
    // The features stage their respins before spinning them, and no spin of the player's may slip in meanwhile.
    setIsGameBusy(true);
    const Continuation respin{this, [this] { SlotBaseGame::startNextReevaluationSpin(); }};
    switch (getTriggeredFeature(this)) {
    case ReelFeatureEnum::LollipopWildRespinsM1:
        StartCoroutine(startLollipopRespin(m1LargeSymbols, respin));
        break;
    case ReelFeatureEnum::SugarFrostingM3:
        for (const Ref<Animator>& overlay : m3LargeSymbols) {
            if (!overlay)
                continue;
            overlay->sceneObject()->setActive(true);
            overlay->play(M3_OVERLAY_IDLE_ANIM_NAME);
        }
        splitAnyLargeSideSymbols(this);
        outcomeDisplayController->clearOutcome();
        setCakeFrameActive(true);
        StartCoroutine(doFrostingLinkedReels(
            this, respin, m3FeatureAnticipation, sugarFrostingRespinStartAnim, m3LargeSymbols, featureTexts, false));
        break;
    default:
        SlotBaseGame::startNextReevaluationSpin();
        break;
    }
}

Routine Gen08::handleReevaluationReelStop()
{
    const bool isFinalRespin = !hasReevaluationSpinsRemaining();
    if (isFinalRespin) {
        swapOverlaysForSymbolInstance(this, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, false);
        if (m3FeatureAnticipation && m3FeatureAnticipation->isActiveSelf())
            m3FeatureAnticipation->setActive(false);
    }
    const ReelFeatureEnum feature = getTriggeredFeature(this);
    if (feature == ReelFeatureEnum::LollipopWildRespinsM1 && isFinalRespin) {
        hideAllLollipopOverlays();
        placeWD1SymbolsOnOverlayLayer(this);
    }
    co_yield StartCoroutine(SlotBaseGame::handleReevaluationReelStop());
    if (isFinalRespin
        && (feature == ReelFeatureEnum::LollipopWildRespinsM1 || feature == ReelFeatureEnum::SugarFrostingM3))
        switchBackToNormalBkgMusic();
}

Routine Gen08::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    // The feature modules' own reel-stop hooks are left out on purpose: this machine stages its side reels itself.
    if (!currentReevaluationSpin)
        co_yield StartCoroutine(
            checkAndPlayReelFeature(this, stoppedReel, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, false));
}

Routine Gen08::doFreeSpinsTransition()
{
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
                StartCoroutine(animator->fadeSymbolOutOverTime(TRANSITION_WAIT_AFTER_SYMBOL_FADE));
        }
    }
    co_yield RuxoWaitForSeconds(TRANSITION_WAIT_AFTER_SYMBOL_FADE);

    if (gameBackground)
        gameBackground->setActive(false);
    if (freeSpinTransitionAnimator) {
        freeSpinTransitionAnimator->sceneObject()->setActive(true);
        freeSpinTransitionAnimator->play(BACKGROUND_TRANSITION_ANIM_NAME);
    }
    if (const Held<BonusGameManager> manager = BonusGameManager::instance(); manager && manager->wings)
        manager->wings->forceShowNormalWings(true);
    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        co_yield StartCoroutine(
            overlay->top->slideOut(OverlayTop::SlideOutDir::Right, BACKGROUND_TRANSITION_LENGTH, false));
}

Routine Gen08::onBonusGameEndedCorroutine()
{
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
                RoutineRunner::instance()->StartCoroutine(animator->fadeSymbolInOverTime(0));
        }
    }
    if (gameBackground)
        gameBackground->setActive(true);
    if (freeSpinTransitionAnimator)
        freeSpinTransitionAnimator->sceneObject()->setActive(false);
    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->restorePosition();
    if (const Held<BonusGameManager> manager = BonusGameManager::instance(); manager && manager->wings)
        manager->wings->hide();
}

void Gen08::setCakeFrameActive(bool isActive)
{
    if (cakeFrame)
        cakeFrame->setActive(isActive);
    if (normalFrame)
        normalFrame->setActive(!isActive);
}

void Gen08::switchBackToNormalBkgMusic()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(BACKGROUND_MUSIC_SOUND_KEY), 0);
}

} // namespace casino
