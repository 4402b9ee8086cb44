/*
 * Holds back the end of a spin that won free spins until a staged transition has played. The reels
 * settle, the bonus symbols play, the current alphas are recorded, symbols and scenery fade, and
 * the background slides; only then does the base class hear that the reels stopped. The recorded
 * alphas are what the restore after the bonus works from, so recording must come before any
 * fading. Derived machines fill in the steps through the virtual hooks.
 */
#include "slots/games/layered/SlidingTransitionBaseGame.h"

#include "core/scene/Layers.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widget.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/cascade/BonusScreenSlides.h"

#include <algorithm>
#include <utility>

namespace casino {

REGISTER_COMPONENT(SlidingTransitionBaseGame, SlidingSlotBaseGame);

void SlidingTransitionBaseGame::describe(Description<SlidingTransitionBaseGame>& type)
{
    type.field("foregroundReels", &SlidingTransitionBaseGame::foregroundReels)
        .field("reellessBackground", &SlidingTransitionBaseGame::reellessBackground)
        .field("backgroundScript", &SlidingTransitionBaseGame::backgroundScript);
}

SlidingTransitionBaseGame::SlidingTransitionBaseGame(Timing timing)
    : timing(timing)
{
}

void SlidingTransitionBaseGame::buildForcedOutcomes(const std::string& gameKey, const int (&tierIds)[6])
{
    // The order of tierIds matches the order in which touchKey lists the tables, so index 0
    // belongs to the first key and index 5 to the last.
    M1LHS = forcedTable(gameKey, tierIds[0], {22, 22, 22, 35, 1});
    M1Middle = forcedTable(gameKey, tierIds[1], {1, 22, 22, 22, 1});
    M1RHS = forcedTable(gameKey, tierIds[2], {1, 1, 22, 22, 22});
    M2LHS = forcedTable(gameKey, tierIds[3], {22, 22, 22, 35, 1});
    M3LHS = forcedTable(gameKey, tierIds[4], {22, 22, 22, 35, 1});
    M4LHS = forcedTable(gameKey, tierIds[5], {22, 22, 22, 35, 1});
}

void SlidingTransitionBaseGame::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode, {&M1LHS, &M1Middle, &M1RHS, &M2LHS, &M3LHS, &M4LHS});
}

void SlidingTransitionBaseGame::forEachSymbol(const std::function<void(const Shared<SlotSymbol>&)>& visit) const
{
    for (const Shared<ReelLayer>& layer : reelLayers) {
        for (const Shared<SlotReel>& reel : layer->getReelArray()) {
            if (!reel)
                continue;
            for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
                if (symbol)
                    visit(symbol);
            }
        }
    }
}

void SlidingTransitionBaseGame::reelsStoppedCallback()
{
    // Apart from the game's own routines, which the bonus's start stops.
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine SlidingTransitionBaseGame::reelsStoppedCoroutine()
{
    // Each path through this routine calls the base class's callback once: at once without a
    // bonus, after the hook for another bonus, and after the whole transition for free spins.
    if (!outcome || !outcome->isBonus()) {
        SlidingSlotBaseGame::reelsStoppedCallback();
        co_return;
    }
    if (!BonusScreenSlides::hasWonFreeSpins()) {
        onOtherBonus();
        SlidingSlotBaseGame::reelsStoppedCallback();
        co_return;
    }
    // A reel that never says that it has stopped holds the transition for half a second at most.
    for (int layer = 0; layer < reelLayers.count(); ++layer) {
        const ReelLayer::Reels reels = reelLayers[layer]->getReelArray();
        for (int index = 0; index < reels.count(); ++index) {
            // The count starts again for each reel, and reels are waited for in turn, so two that
            // never stop hold the transition for about a second together.
            for (float waited = 0; reels[index] && !reels[index]->isStopped() && waited <= MAX_REEL_STOP_WAIT;) {
                co_yield nextFrame;
                waited += Time::delta();
            }
        }
    }
    beforeBonusEffects();
    co_yield StartCoroutine(doPlayBonusAcquiredEffects());
    afterBonusEffects();
    co_yield StartCoroutine(doFreeSpinsTransition());
    SlidingSlotBaseGame::reelsStoppedCallback();
}

Ref<SceneObject> SlidingTransitionBaseGame::fadingScenery() const
{
    return reellessBackground ? reellessBackground->parent() : nullptr;
}

void SlidingTransitionBaseGame::hideSymbols()
{
    forEachSymbol([](const Shared<SlotSymbol>& symbol) {
        // Runs on the RoutineRunner and is not awaited, so the symbols fade while the scenery
        // does.
        if (const Ref<SymbolAnimator> animator = symbol->animator())
            RoutineRunner::instance()->StartCoroutine(animator->fadeSymbolOutOverTime(TIME_FADE_OUT_SYMBOLS));
    });
}

void SlidingTransitionBaseGame::showSymbols()
{
    forEachSymbol([](const Shared<SlotSymbol>& symbol) {
        // A duration of 0 brings the symbols back without a visible fade.
        if (const Ref<SymbolAnimator> animator = symbol->animator())
            RoutineRunner::instance()->StartCoroutine(animator->fadeSymbolInOverTime(0));
    });
}

void SlidingTransitionBaseGame::setSceneryAlpha(float alpha)
{
    // The reelless background sits inside the scenery by default, so it is left out here to stay
    // visible for the slide.
    const CommonSceneObject::Objects ignored = {reellessBackground};
    if (const Ref<SceneObject> scenery = fadingScenery())
        CommonSceneObject::alphaSceneObject(scenery, alpha, ignored);
    if (foregroundReels)
        CommonSceneObject::alphaSceneObject(foregroundReels, alpha, ignored);
    // The fade's last step can go below 0, which widgets and texts must not be given. Each is
    // scaled from its recorded alpha, not its current one: an original 0.5 at a fade of 0.6
    // becomes 0.3.
    const float kept = std::max(0.0f, alpha);
    for (const FadedPart& part : fadedParts) {
        for (const auto& [widget, original] : part.widgets) {
            if (widget && !ignored.contains(widget->sceneObject()))
                widget->setAlpha(original * kept);
        }
        for (const auto& [text, original] : part.texts) {
            if (text)
                text->setAlpha(original * kept);
        }
    }
}

void SlidingTransitionBaseGame::recordFadedParts()
{
    fadedParts.clear();
    // Roots may overlap, for instance when two layers share a parent. The originals are all read
    // before the fade, so a widget recorded twice is set to the same value twice rather than
    // dimmed twice.
    List<Ref<SceneObject>> roots = {fadingScenery(), foregroundReels};
    for (const Shared<ReelLayer>& layer : reelLayers) {
        if (layer && layer->parent)
            roots.push_back(layer->parent);
    }
    for (const Ref<SceneObject>& root : roots) {
        if (root)
            fadedParts.push_back(
                {root, WidgetAlphas::record(root), SdfTextFunctions::getAlphaValueMapForSceneObject(root)});
    }
}

float SlidingTransitionBaseGame::fadeAlphaAfter(float elapsedBeforeFrame, float frameTime)
{
    return elapsedBeforeFrame < TIME_FADE_OUT_SYMBOLS ? 1 - (elapsedBeforeFrame + frameTime) : 0;
}

Routine SlidingTransitionBaseGame::fadeScenery()
{
    // With frames of 0.4 seconds the alphas are 0.6, 0.2, -0.2 and then 0, where elapsed has
    // reached 1.2 and the loop ends. The exit test follows the alpha call so that the final 0 is
    // applied.
    for (float elapsed = 0;;) {
        setSceneryAlpha(fadeAlphaAfter(elapsed, Time::delta()));
        if (elapsed >= TIME_FADE_OUT_SYMBOLS)
            break;
        elapsed += Time::delta();
        co_yield nextFrame;
    }
}

Routine SlidingTransitionBaseGame::doFreeSpinsTransition()
{
    startTransition();
    // Recorded after startTransition, so whatever that hook changes is part of the state that the
    // restore brings back.
    if (const Ref<SceneObject> scenery = fadingScenery())
        backgroundAlphaMap = CommonSceneObject::getAlphaValueMapForSceneObject(scenery);
    if (foregroundReels)
        foregroundAlphaMap = CommonSceneObject::getAlphaValueMapForSceneObject(foregroundReels);
    recordFadedParts();
    if (timing.preFadeWait > 0)
        co_yield RuxoWaitForSeconds(timing.preFadeWait);

    hideSymbols();
    co_yield StartCoroutine(fadeScenery());
    hideForFreeSpins();

    // Still true from an earlier transition, so it is cleared before the slide starts; otherwise
    // the loop below would end at once.
    isTransitionComplete = false;
    beginSlideIntoFreeSpins({this, &SlidingTransitionBaseGame::slideBackgrounds},
        {this, &SlidingTransitionBaseGame::onBackgroundSlideComplete}, backgroundScript, timing.slideTime,
        timing.wingExpandTime);
    while (!isTransitionComplete)
        co_yield nextFrame;
}

void SlidingTransitionBaseGame::slideBackgrounds(float slideAmount)
{
    // An amount of 0 gives x 0.5, 0.5 gives 0 and 1 gives -0.5.
    placeSlidingBackground(reellessBackground, REELLESS_BKG_START_X_POS - slideAmount);
}

void SlidingTransitionBaseGame::onBackgroundSlideComplete()
{
    // Sets the end position exactly, whatever amount the tween passed last, before the waiting
    // routine is released.
    placeSlidingBackground(reellessBackground, REELLESS_BKG_END_X_POS);
    isTransitionComplete = true;
}

Routine SlidingTransitionBaseGame::onBonusGameEndedCorroutine()
{
    // The base class finishes its own work first; the scenery is put back afterwards, and only if
    // the machine's hook agrees.
    co_yield StartCoroutine(SlidingSlotBaseGame::onBonusGameEndedCorroutine());
    if (shouldRestoreAfterBonus())
        restoreScenery();
}

void SlidingTransitionBaseGame::restoreScenery()
{
    showSymbols();
    if (backgroundScript)
        backgroundScript->setWingsTo(ReelGameBackground::WingTypeOverrideEnum::Basegame, Layers::ID_SLOT_FRAME);
    else
        logError("Didn't find the reelbackground.");
    // An amount of 0 is the start position, ready for the next transition.
    slideBackgrounds(0);
    if (!backgroundAlphaMap.empty()) {
        if (const Ref<SceneObject> scenery = fadingScenery())
            CommonSceneObject::restoreAlphaValuesToSceneObjectFromMap(scenery, backgroundAlphaMap);
        if (foregroundReels)
            CommonSceneObject::restoreAlphaValuesToSceneObjectFromMap(foregroundReels, foregroundAlphaMap);
    }
    // Empties the list while restoring, so a later bonus that had no transition finds no parts to
    // put back.
    for (const FadedPart& part : std::exchange(fadedParts, {})) {
        WidgetAlphas::restore(part.root, part.widgets);
        SdfTextFunctions::restoreAlphaValuesToSceneObjectFromMap(part.root, part.texts);
    }
    showAfterBonus();
    // The top bar's position is restored here only for a gifted outcome.
    if (outcome && outcome->isGifting) {
        if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
            overlay->top->restorePosition();
    }
    afterRestore();
}

} // namespace casino
