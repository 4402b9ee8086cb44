/*
 * Wipes the screen from the base game to its bonus and undoes that once the bonus has ended. The
 * hook before the bonus is created checks the outcome against slideForType, then waits on
 * startTransition, which settles the reels, plays the acquired effects and runs doSlideTransition.
 * That routine saves the alphas, fades the art, then tweens the reelless background and waits for
 * the flag the tween's completion sets. The end hook relies on the state left here: the saved
 * alpha maps, the symbols switched off or faded, and the bars moved away.
 */
#include "slots/modules/transitions/BonusGameSlideTransitionModule.h"

#include "bonus/BonusGameManager.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widget.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/ReelGameWings.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/transitions/BaseTransitionModule.h"

namespace casino {

REGISTER_COMPONENT(BonusGameSlideTransitionModule, SlotModule);

void BonusGameSlideTransitionModule::describe(Description<BonusGameSlideTransitionModule>& type)
{
    using Module = BonusGameSlideTransitionModule;
    type.field("foregroundReels", &Module::foregroundReels)
        .field("reellessBackground", &Module::reellessBackground)
        .field("slideForType", &Module::slideForType)
        .field("backgroundScript", &Module::backgroundScript)
        .field("reellessBkgStartPos", &Module::reellessBkgStartPos)
        .field("reellessBkgEndPos", &Module::reellessBkgEndPos)
        .field("SHOULD_HIDE_ALL_UI_DURING_TRANSITION", &Module::SHOULD_HIDE_ALL_UI_DURING_TRANSITION)
        .field("TIME_FADE_OUT_SYMBOLS", &Module::TIME_FADE_OUT_SYMBOLS)
        .field("TRANSITION_SLIDE_TIME", &Module::TRANSITION_SLIDE_TIME)
        .field("PRE_SLIDE_WAIT", &Module::PRE_SLIDE_WAIT)
        .field("fadeWings", &Module::fadeWings)
        .field("shouldFadeTopOverlay", &Module::shouldFadeTopOverlay)
        .field("shouldFadeSpinPanel", &Module::shouldFadeSpinPanel)
        .field("WING_EXPAND_TIME", &Module::WING_EXPAND_TIME)
        .field("wingSizeToTweenTo", &Module::wingSizeToTweenTo)
        .field("shouldFadeSymbols", &Module::shouldFadeSymbols)
        .field("shouldSlideSpinPanel", &Module::shouldSlideSpinPanel)
        .field("ObjectsToDeactivate", &Module::ObjectsToDeactivate);
}

// Waits for the whole wipe before it returns, so the caller that awaits this hook does not go on
// to the bonus while the screen is still moving. An outcome that is missing or holds no bonus ends
// it at once.
Routine BonusGameSlideTransitionModule::executeOnPreBonusGameCreated()
{
    if (!reelGame->outcome || !reelGame->outcome->isBonus())
        co_return;
    using Type = SlideForBonusTypeEnum;
    const auto baseGame = SlotBaseGame::instance();
    // Each setting admits its own kinds: FREESPINS takes a gifting bonus but not a challenge,
    // PICKEM the reverse, BOTH either one. PORTAL matches neither of the first two tests and
    // depends on the base game's bonus outcome being marked as a portal.
    const bool isSlide = (BaseTransitionModule::isBonusOfKind(BonusGameType::GIFTING)
                             && (slideForType == Type::FREESPINS || slideForType == Type::BOTH))
        || (BaseTransitionModule::isBonusOfKind(BonusGameType::CHALLENGE)
            && (slideForType == Type::PICKEM || slideForType == Type::BOTH))
        || (slideForType == Type::PORTAL && baseGame && baseGame->getBonusOutcome(false)
            && baseGame->getBonusOutcome(false)->isPortal);
    if (isSlide)
        co_yield StartCoroutine(startTransition());
}

Routine BonusGameSlideTransitionModule::startTransition()
{
    // The reels must have settled and the acquired effects played out before anything fades, as
    // the wipe goes on to hide or flatten the symbols.
    co_yield StartCoroutine(BaseTransitionModule::waitForReelsToSettle(reelGame));
    co_yield StartCoroutine(SlotBaseGame::instance()->doPlayBonusAcquiredEffects());
    const auto panel = SpinPanel::instance();
    // Not waited on, so the panel fades while doSlideTransition is still in its opening pause.
    if (shouldFadeSpinPanel && panel)
        StartCoroutine(panel->fadeOut(TIME_FADE_OUT_SYMBOLS));
    co_yield StartCoroutine(doSlideTransition());
    if (shouldFadeSpinPanel)
        hideSpinPanels();
}

// Hides the panels first and restores their alpha afterwards, so that a faded panel does not flash
// back into view, yet is opaque when it is next shown.
void BonusGameSlideTransitionModule::hideSpinPanels() const
{
    if (const auto panel = SpinPanel::instance()) {
        panel->hidePanels();
        panel->restoreAlpha();
    }
}

// The parent of the reelless background stands for the whole background, so the reelless copy must
// sit under a parent. Null when no such background is set.
Ref<SceneObject> BonusGameSlideTransitionModule::backgroundRoot() const
{
    return reellessBackground ? reellessBackground->transform()->parent()->sceneObject() : nullptr;
}

// Sets one alpha on the background and the foreground reels, materials and widgets alike, sparing
// the ignored objects. The material call takes the ignored list itself, while the widgets have to
// be filtered by hand before they are faded.
void BonusGameSlideTransitionModule::setBackgroundAlpha(float alpha, const List<Ref<SceneObject>>& ignored) const
{
    // Walks up through the parents, so a widget nested anywhere below an ignored object is spared
    // as well.
    const auto isIgnored = [&ignored](const Ref<SceneObject>& object) {
        for (Ref<Transform> step = object->transform(); step; step = step->parent()) {
            if (ignored.contains(step->sceneObject()))
                return true;
        }
        return false;
    };
    for (const Ref<SceneObject>& faded : {backgroundRoot(), foregroundReels}) {
        if (!faded)
            continue;
        CommonSceneObject::alphaSceneObject(faded, alpha, ignored);
        List<Ref<Widget>> widgets = faded->componentsInChildren<Widget>();
        std::erase_if(widgets, [&isIgnored](const Ref<Widget>& widget) { return isIgnored(widget->sceneObject()); });
        WidgetExt::fadeSceneObject(widgets, alpha);
    }
}

// Runs the wipe in a fixed order: pause, hide the interface, save the alphas, fade, slide. It ends
// when the background's slide is complete.
Routine BonusGameSlideTransitionModule::doSlideTransition()
{
    co_yield RuxoWaitForSeconds(PRE_SLIDE_WAIT);
    const auto panel = SpinPanel::instance();
    if (SHOULD_HIDE_ALL_UI_DURING_TRANSITION && panel) {
        panel->showSideInfo(false);
        panel->showFeatureUI(false);
    }
    if (slideForType == SlideForBonusTypeEnum::FREESPINS) {
        Audio::play(Audio::soundMap(FREESPIN_TRANSITION_SOUND_KEY), 1);
        Audio::switchMusicKey(Audio::soundMap(FREESPIN_MUSIC_SOUND_KEY), -1);
    }
    for (const Ref<SceneObject>& object : ObjectsToDeactivate) {
        if (object)
            object->setActive(false);
    }

    // The reelless background is a child of the root that fades, so it would vanish with the rest
    // unless it were listed here. The wings join it when fadeWings is off.
    List<Ref<SceneObject>> ignored = {reellessBackground};
    if (!fadeWings && backgroundScript && backgroundScript->wings) {
        for (const Ref<MeshRenderer>& wing :
            {backgroundScript->wings->leftMeshFilter, backgroundScript->wings->rightMeshFilter}) {
            if (wing)
                ignored.push_back(wing->sceneObject());
        }
    }

    const auto overlay = Overlay::instance();
    if (shouldFadeTopOverlay) {
        // The bars leave on the shared runner and nothing here waits for them. They start beside
        // the fade, before the background moves, even though a slide lasts TRANSITION_SLIDE_TIME.
        RoutineRunner::instance()->StartCoroutine(overlay->fadeOut(TIME_FADE_OUT_SYMBOLS));
    } else {
        RoutineRunner::instance()->StartCoroutine(
            overlay->top->slideOut(OverlayTop::SlideOutDir::Left, TRANSITION_SLIDE_TIME, true));
        if (overlay->jackpotMystery)
            overlay->jackpotMystery->hide();
    }
    if (shouldSlideSpinPanel && panel)
        RoutineRunner::instance()->StartCoroutine(panel->slideSpinPanelOut(
            SpinPanel::Type::NORMAL, SpinPanel::SpinPanelSlideOutDirEnum::Left, TRANSITION_SLIDE_TIME, false));
    if (panel)
        panel->showFeatureUI(false);

    // The alphas must be saved before the first setBackgroundAlpha call, or the maps would hold
    // faded values and the end hook would restore those.
    if (const Ref<SceneObject> root = backgroundRoot()) {
        backgroundAlphaMap = CommonSceneObject::getAlphaValueMapForSceneObject(root);
        backgroundWidgetAlphaMap = WidgetExt::getAlphaValueMapForSceneObject(root);
    }
    if (foregroundReels) {
        foregroundAlphaMap = CommonSceneObject::getAlphaValueMapForSceneObject(foregroundReels);
        foregroundWidgetAlphaMap = WidgetExt::getAlphaValueMapForSceneObject(foregroundReels);
    }

    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (!symbol->animator())
                continue;
            // Without fading, the symbols disappear at once by being switched off, and the end
            // hook has to switch them on again.
            if (!shouldFadeSymbols) {
                symbol->animator()->sceneObject()->setActive(false);
                continue;
            }
            // A symbol is brought to its flattened version before its fade starts, unless it is
            // flattened already.
            if (!symbol->isFlattenedSymbol())
                symbol->mutateToFlattenedVersion({}, true, false, false);
            RoutineRunner::instance()->StartCoroutine(symbol->animator()->fadeSymbolOutOverTime(TIME_FADE_OUT_SYMBOLS));
        }
    }

    // Alpha falls in step with the time passed: with a fade of 0.5 seconds, 0.125 seconds in gives
    // 1 - 0.25 = 0.75. The min keeps a last frame that overshoots 0.5 from taking alpha below 0.
    for (float elapsed = 0; elapsed < TIME_FADE_OUT_SYMBOLS; co_yield nextFrame) {
        elapsed += Time::delta();
        setBackgroundAlpha(1 - std::min(1.0f, elapsed / TIME_FADE_OUT_SYMBOLS), ignored);
    }
    // Once hidden, the top bar no longer needs its faded alpha, so the overlay is made opaque
    // again for its next showing.
    if (shouldFadeTopOverlay) {
        overlay->top->show(false);
        overlay->fadeInNow();
    }
    if (shouldFadeSpinPanel)
        hideSpinPanels();
    // Needed for a fade time of 0, when the loop above never runs and nothing else would clear the
    // art.
    setBackgroundAlpha(0, ignored);

    // Cleared before the tween starts, since a true left over from an earlier wipe would end the
    // wait below at once.
    isTransitionComplete = false;
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &BonusGameSlideTransitionModule::slideBackgrounds},
        {.time = TRANSITION_SLIDE_TIME,
            .ease = Ease::OutExpo,
            .onComplete = {this, &BonusGameSlideTransitionModule::onBackgroundSlideComplete}});
    // The wings widen beside the slide. The wait below watches the slide alone, so a
    // WING_EXPAND_TIME above TRANSITION_SLIDE_TIME carries on after this routine ends.
    if (backgroundScript)
        StartCoroutine(backgroundScript->tweenWingsTo(wingSizeToTweenTo, WING_EXPAND_TIME, Ease::Linear));
    while (!isTransitionComplete)
        co_yield nextFrame;
}

// Places the background between its two local positions: from x 10 to x 0, an amount of 0.25 gives
// 10 + (0 - 10) * 0.25 = 7.5. The end hook passes 0 to send it back to the start.
void BonusGameSlideTransitionModule::slideBackgrounds(float slideAmount)
{
    if (reellessBackground)
        reellessBackground->transform()->setLocalPosition(
            reellessBkgStartPos + (reellessBkgEndPos - reellessBkgStartPos) * slideAmount);
}

// Sets the exact end position, whatever value the tween's last step gave, and releases the loop
// that doSlideTransition waits in.
void BonusGameSlideTransitionModule::onBackgroundSlideComplete()
{
    if (reellessBackground)
        reellessBackground->transform()->setLocalPosition(reellessBkgEndPos);
    isTransitionComplete = true;
}

// Does its work in the call itself and returns an empty routine, so the restoring takes no frames.
// It also runs after a bonus that had no wipe.
Routine BonusGameSlideTransitionModule::executeOnBonusGameEnded()
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (!symbol->animator())
                continue;
            // Mirrors the choice made in the wipe: faded symbols come back through a fade of zero
            // length, the others by being switched on. shouldFadeSymbols must therefore not change
            // in between.
            if (shouldFadeSymbols)
                RoutineRunner::instance()->StartCoroutine(symbol->animator()->fadeSymbolInOverTime(0));
            else
                symbol->animator()->sceneObject()->setActive(true);
        }
    }
    for (const Ref<SceneObject>& object : ObjectsToDeactivate) {
        if (object)
            object->setActive(true);
    }
    if (backgroundScript)
        backgroundScript->setWingsTo(backgroundScript->wingType, Layers::ID_SLOT_FRAME);
    else
        logError("Didn't find the reelbackground.");
    slideBackgrounds(0);
    // The optional stays empty until a wipe has saved the alphas, which keeps empty maps from
    // being applied if a bonus ends before then.
    if (backgroundAlphaMap) {
        if (const Ref<SceneObject> root = backgroundRoot()) {
            CommonSceneObject::restoreAlphaValuesToSceneObjectFromMap(root, *backgroundAlphaMap);
            WidgetExt::restoreAlphaValuesToSceneObjectFromMap(root, backgroundWidgetAlphaMap);
        }
        if (foregroundReels) {
            CommonSceneObject::restoreAlphaValuesToSceneObjectFromMap(foregroundReels, foregroundAlphaMap);
            WidgetExt::restoreAlphaValuesToSceneObjectFromMap(foregroundReels, foregroundWidgetAlphaMap);
        }
    }

    using Type = SlideForBonusTypeEnum;
    const Shared<SlotOutcome> played = reelGame->outcome;
    // Worked out again from the outcome, as no flag records the wipe. FREESPINS asks for a gifting
    // outcome, the other settings for a bonus.
    const bool wasSlid = played
        && ((played->isGifting && slideForType == Type::FREESPINS)
            || (played->isBonus() && slideForType != Type::FREESPINS));
    if (wasSlid) {
        if (const auto overlay = Overlay::instance(); overlay && overlay->top)
            overlay->top->restorePosition();
        if (const auto panel = SpinPanel::instance()) {
            if (shouldSlideSpinPanel)
                panel->restoreSpinPanelPosition(SpinPanel::Type::NORMAL);
            panel->showFeatureUI(true);
        }
    }
    return {};
}

} // namespace casino
