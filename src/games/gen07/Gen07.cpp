#include "games/gen07/Gen07.h"

#include "app/Layers.h"
#include "core/data/Data.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/RuxoWaits.h"
#include "devtools/DevGUI.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/cascade/BonusScreenSlides.h"
#include "slots/games/forced/ForcedOutcome.h"

namespace casino {

REGISTER_COMPONENT(Gen07, SlidingSlotBaseGame);

void Gen07::describe(Description<Gen07>& type)
{
    type.field("gameBackground", &Gen07::gameBackground)
        .field("foregroundReels", &Gen07::foregroundReels)
        .field("reellessBackground", &Gen07::reellessBackground)
        .field("backgroundScript", &Gen07::backgroundScript)
        .field("butterflyAmbientEffect", &Gen07::butterflyAmbientEffect);
}

void Gen07::onCreate()
{
    SlidingSlotBaseGame::onCreate();
    M1LHS["gen07"] = makeShared<ForcedOutcome>(690, List<int>{22, 22, 22, 35, 1});
    M1Middle["gen07"] = makeShared<ForcedOutcome>(691, List<int>{1, 22, 22, 22, 1});
    M1RHS["gen07"] = makeShared<ForcedOutcome>(692, List<int>{1, 1, 22, 22, 22});
    M2LHS["gen07"] = makeShared<ForcedOutcome>(693, List<int>{22, 22, 22, 35, 1});
    M3LHS["gen07"] = makeShared<ForcedOutcome>(694, List<int>{22, 22, 22, 35, 1});
    M4LHS["gen07"] = makeShared<ForcedOutcome>(695, List<int>{22, 22, 22, 35, 1});
    MegaAnimTestOutcome["gen07"] = makeShared<ForcedOutcome>(693, List<int>{5, 5, 5, 35, 1});
}

void Gen07::touchKey(KeyCode keyCode)
{
    SlidingSlotBaseGame::touchKey(keyCode);
    if (!Data::debugMode)
        return;
    const ForcedOutcomeTable* table = nullptr;
    switch (keyCode) {
    case KeyCode::Alpha1:
        table = &M1LHS;
        break;
    case KeyCode::Alpha2:
        table = &M1Middle;
        break;
    case KeyCode::Alpha3:
        table = &M1RHS;
        break;
    case KeyCode::Alpha4:
        table = &M2LHS;
        break;
    case KeyCode::Alpha5:
        table = &M3LHS;
        break;
    case KeyCode::Alpha6:
        table = &M4LHS;
        break;
    case KeyCode::Alpha7:
        table = &MegaAnimTestOutcome;
        break;
    default:
        return;
    }
    forceOutcome(*table);
    DevGUI::setIsActive(false);
}

void Gen07::reelsStoppedCallback()
{
    // Apart from the game's own routines, which the bonus's start stops.
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Gen07::reelsStoppedCoroutine()
{
    if (!outcome->isBonus()) {
        SlidingSlotBaseGame::reelsStoppedCallback();
        co_return;
    }
    if (!BonusScreenSlides::hasWonFreeSpins()) {
        Audio::play(PICKEM_BONUS_SOUND);
        SlidingSlotBaseGame::reelsStoppedCallback();
        co_return;
    }
    for (int layer = 0; layer < reelLayers.count(); ++layer) {
        const ReelLayer::Reels reels = reelLayers[layer]->getReelArray();
        for (int index = 0; index < reels.count(); ++index) {
            for (float waited = 0; reels[index] && !reels[index]->isStopped() && waited <= MAX_REEL_STOP_WAIT;) {
                co_yield nextFrame;
                waited += Time::delta();
            }
        }
    }
    Audio::play(FREE_SPIN_BONUS_SOUND);
    co_yield StartCoroutine(doPlayBonusAcquiredEffects());
    co_yield StartCoroutine(doFreeSpinsTransition());
    SlidingSlotBaseGame::reelsStoppedCallback();
}

float Gen07::fadeAlphaAfter(float elapsedBeforeFrame, float frameTime)
{
    return elapsedBeforeFrame < TIME_FADE_OUT_SYMBOLS ? 1 - (elapsedBeforeFrame + frameTime) : 0;
}

void Gen07::setFadedAlpha(float alpha)
{
    const CommonSceneObject::Objects ignored = {reellessBackground};
    if (gameBackground && gameBackground->parent())
        CommonSceneObject::alphaSceneObject(gameBackground->parent(), alpha, ignored);
    if (foregroundReels)
        CommonSceneObject::alphaSceneObject(foregroundReels, alpha, ignored);
}

Routine Gen07::fadeMachineOut()
{
    for (float elapsed = 0;;) {
        const float alpha = fadeAlphaAfter(elapsed, Time::delta());
        setFadedAlpha(alpha);
        if (elapsed >= TIME_FADE_OUT_SYMBOLS)
            break;
        elapsed += Time::delta();
        co_yield nextFrame;
    }
}

Routine Gen07::doFreeSpinsTransition()
{
    if (butterflyAmbientEffect)
        butterflyAmbientEffect->setActive(false);
    Audio::play(INTRO_SOUND, 0);
    Audio::switchMusicKey(FREE_SPIN_MUSIC, -1);
    if (gameBackground && gameBackground->parent())
        backgroundAlphaMap = CommonSceneObject::getAlphaValueMapForSceneObject(gameBackground->parent());
    if (foregroundReels)
        foregroundAlphaMap = CommonSceneObject::getAlphaValueMapForSceneObject(foregroundReels);
    co_yield RuxoWaitForSeconds(PRE_FADE_WAIT);

    setSymbolAnimatorsActive(false);
    co_yield StartCoroutine(fadeMachineOut());

    isTransitionComplete = false;
    beginSlideIntoFreeSpins({this, &Gen07::slideBackgrounds}, {this, &Gen07::onBackgroundSlideComplete},
        backgroundScript, TRANSITION_SLIDE_TIME, WING_EXPAND_TIME);
    while (!isTransitionComplete)
        co_yield nextFrame;
}

void Gen07::slideBackgrounds(float slideAmount)
{
    placeSlidingBackground(reellessBackground, REELLESS_BKG_START_X_POS - slideAmount);
}

void Gen07::onBackgroundSlideComplete()
{
    placeSlidingBackground(reellessBackground, REELLESS_BKG_END_X_POS);
    isTransitionComplete = true;
}

void Gen07::setSymbolAnimatorsActive(bool isActive)
{
    for (const Shared<ReelLayer>& layer : reelLayers) {
        for (const Shared<SlotReel>& reel : layer->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
                if (symbol && symbol->animator())
                    symbol->animator()->sceneObject()->setActive(isActive);
            }
        }
    }
}

Routine Gen07::onBonusGameEndedCorroutine()
{
    co_yield StartCoroutine(SlidingSlotBaseGame::onBonusGameEndedCorroutine());
    setSymbolAnimatorsActive(true);
    if (backgroundScript)
        backgroundScript->setWingsTo(ReelGameBackground::WingTypeOverrideEnum::Basegame, Layers::ID_SLOT_FRAME);
    else
        logError("Didn't find the reelbackground.");
    slideBackgrounds(0);
    if (!backgroundAlphaMap.empty()) {
        if (gameBackground && gameBackground->parent())
            CommonSceneObject::restoreAlphaValuesToSceneObjectFromMap(gameBackground->parent(), backgroundAlphaMap);
        if (foregroundReels)
            CommonSceneObject::restoreAlphaValuesToSceneObjectFromMap(foregroundReels, foregroundAlphaMap);
    }
    if (butterflyAmbientEffect)
        butterflyAmbientEffect->setActive(true);
    if (outcome->isGifting) {
        if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
            overlay->top->restorePosition();
    }
}

} // namespace casino
