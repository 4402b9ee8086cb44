/*
 * Fades the base game out while the bonus gets ready, hands over on a fixed clock, and shows
 * everything again in one step afterwards. doTransition collects the symbols and starts
 * fadeOutBackgrounds, and each routine begun for the fade is kept in fades.
 * executeOnBonusGameEnded stops what is left of them before it restores anything, or a late fade
 * would undo the restoring. Objects added to objectsToFade on the way in stay there through the
 * bonus and are trimmed once they are visible again.
 */
#include "slots/modules/transitions/BonusGameFadeTransition.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/render/Camera.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/display/ReelGameWings.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/presentation/HideSpinPanelMetersUIModule.h"
#include "slots/modules/transitions/TransitionFades.h"

namespace casino {

REGISTER_COMPONENT(BonusGameFadeTransition, BaseTransitionModule);

void BonusGameFadeTransition::describe(Description<BonusGameFadeTransition>& type)
{
    describeFadeFields(type);
    type.field("objectsToAnimate", &BonusGameFadeTransition::objectsToAnimate);
}

void BonusGameFadeTransition::onStart()
{
    // Counted before a trip adds anything; restoreBaseGame cuts the list back to this length.
    if (!objectsToFade.empty())
        startingObjectsToFadeCount = objectsToFade.count();
    if (background)
        originalWingType = background->wingType;
}

void BonusGameFadeTransition::gatherSymbolsToFade()
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (!symbol->animator())
                continue;
            // The flattening comes before the object is read, so the list gets the object of the
            // look that is on screen during the fade.
            if (reelGame->isGameUsingOptimizedFlattenedSymbols() && !symbol->isFlattenedSymbol())
                symbol->mutateToFlattenedVersion({}, true, false, false);
            objectsToFade.push_back(symbol->animator()->sceneObject());
        }
    }
}

Routine BonusGameFadeTransition::doTransition()
{
    // The bonus is created at the very start, so the fade and the delay also give it time before
    // the hand-over.
    SlotBaseGame::instance()->createBonus();
    playTransitionSounds();
    // This switch governs the whole fade, not the symbols alone: without it fadeOutBackgrounds
    // never starts, and restoreBaseGame is skipped to match. The symbols are gathered first
    // because the fade works on the list.
    if (shouldFadeSymbols) {
        gatherSymbolsToFade();
        fades.push_back(StartCoroutine(fadeOutBackgrounds()));
    }
    const auto overlay = Overlay::instance();
    const auto panel = SpinPanel::instance();
    if (SHOULD_SLIDE_OUT_OVERLAY_WITH_ANIMAITON && overlay && overlay->top)
        RoutineRunner::instance()->StartCoroutine(
            overlay->top->slideOut(OverlayTop::SlideOutDir::Up, OVERLAY_TRANSITION_SLIDE_TIME, false));
    if (SHOULD_SLIDE_OUT_SPIN_PANEL_WITH_ANIMAITON && panel) {
        RoutineRunner::instance()->StartCoroutine(panel->slideSpinPanelOut(
            SpinPanel::Type::NORMAL, SpinPanel::SpinPanelSlideOutDirEnum::Down, OVERLAY_TRANSITION_SLIDE_TIME, false));
        panel->showFeatureUI(false);
    }
    if (SHOULD_HIDE_ALL_UI_DURING_TRANSITION && panel) {
        panel->showSideInfo(false);
        panel->showFeatureUI(false);
    }
    // The hand-over keeps its own time: a long animation list holds the fade back, not the bonus.
    co_yield RuxoWaitForSeconds(FADE_TIME);
    // With a FADE_TIME of 1 and a delay of 0.5, the hand-over begins after 1.5 seconds, even while
    // an animation list of 4 seconds is still holding back its fade.
    co_yield RuxoWaitForSeconds(PRE_GO_INTO_BONUS_DELAY);
    co_yield StartCoroutine(
        handOverToBonusGame(SHOULD_SLIDE_OUT_OVERLAY, shouldFadeSpinPanel, POST_GO_INTO_BONUS_DELAY));
}

Routine BonusGameFadeTransition::fadeOutBackgrounds()
{
    if (shouldFadeWings && background && background->wings)
        objectsToFade.push_back(background->wings->sceneObject());
    const auto overlay = Overlay::instance();
    const auto panel = SpinPanel::instance();
    // The fades of the bar, the panel and the wings are recorded one by one, because
    // executeOnBonusGameEnded stops each routine by itself. They begin at once and don't wait for
    // the animation list.
    if (shouldFadeTopOverlay && overlay)
        fades.push_back(StartCoroutine(overlay->fadeOut(FADE_TIME)));
    if (shouldFadeSpinPanel && panel)
        fades.push_back(StartCoroutine(panel->fadeOut(FADE_TIME)));

    const bool hasRoomForWings =
        background && background->wingType != ReelGameBackground::WingTypeOverrideEnum::Fullscreen;
    if (shouldFadeSpinPanel && shouldFadeTopOverlay && hasRoomForWings && baseWingsCamera) {
        liftWingsCamera();
        fades.push_back(StartCoroutine(tweenWingsUpDuringTransition(FADE_TIME)));
    }
    TransitionFades::setActiveEach(objectsToDeactivateImmediately, false);
    if (objectsToAnimate.Count() > 0)
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(objectsToAnimate));

    // Without a fade time the objects go at once, in this same step.
    if (FADE_TIME > 0)
        co_yield StartCoroutine(TransitionFades::fadeOut(objectsToFade, FADE_TIME));
    // Pins the alpha to 0 after a timed fade and does the whole job without one. Switching the
    // objects off follows, so the fade can be seen to its end.
    TransitionFades::setAlphaEach(objectsToFade, 0);
    TransitionFades::setActiveEach(objectsToDeactivate, false);

    // Hidden first, then given back its alpha, so restoreBaseGame only has to show the bar again.
    // The same holds for the panel.
    if (shouldFadeTopOverlay && overlay) {
        overlay->top->show(false);
        overlay->fadeInNow();
    }
    if (shouldFadeSpinPanel && panel) {
        panel->hidePanels();
        panel->restoreAlpha();
    }
}

// Sets full alpha instead of a recorded one, so a listed object that was half transparent before
// comes back opaque. The trim has to stay last: cut earlier, the added wings would be left at
// alpha 0.
void BonusGameFadeTransition::restoreBaseGame()
{
    TransitionFades::showReelSymbols(*reelGame->engine);
    TransitionFades::setActiveEach(objectsToDeactivateImmediately, true);
    TransitionFades::setAlphaEach(objectsToFade, 1);
    TransitionFades::setActiveEach(objectsToDeactivate, true);
    if (const auto overlay = Overlay::instance(); shouldFadeTopOverlay && overlay)
        overlay->top->show(true);
    if (const auto panel = SpinPanel::instance(); shouldFadeSpinPanel && panel)
        panel->showPanel(SpinPanel::Type::NORMAL);
    // What the way in added, the symbols and the wings, is not the template's to keep.
    objectsToFade.resize(std::min(objectsToFade.count(), startingObjectsToFadeCount));
}

Routine BonusGameFadeTransition::executeOnBonusGameEnded()
{
    // A fade that an animation list held back past the hand-over stood still with the base game; going on now, it
    // would fade the base game out again.
    bool wasFading = false;
    // The exchange empties the member as the loop starts, so the next trip collects its routines
    // in a fresh list. Whether a fade was still running is read before it is stopped.
    for (const Shared<RuxoCoroutine>& fade : std::exchange(fades, {})) {
        wasFading = wasFading || !fade->isFinished();
        StopCoroutine(fade);
    }
    // An interrupted fade may not have reached the lines that give the bar and the panel their
    // alpha back, so it is done here. After a finished fade they already have it.
    if (wasFading) {
        if (const auto overlay = Overlay::instance(); shouldFadeTopOverlay && overlay)
            overlay->fadeInNow();
        if (const auto panel = SpinPanel::instance(); shouldFadeSpinPanel && panel)
            panel->restoreAlpha();
    }
    if (shouldFadeSymbols)
        restoreBaseGame();
    if (const auto panel = SpinPanel::instance();
        panel && !reelGame->sceneObject()->component<HideSpinPanelMetersUIModule>())
        panel->showFeatureUI(true);
    // Runs alongside; only one frame is waited before the wing type and the wings are put back.
    StartCoroutine(BaseTransitionModule::executeOnBonusGameEnded());
    co_yield nextFrame;
    if (background && originalWingType == ReelGameBackground::WingTypeOverrideEnum::Basegame)
        background->wingType = ReelGameBackground::WingTypeOverrideEnum::Basegame;
    resetWings();
}

} // namespace casino
