/*
 * Plays an animation over the base game on the way into a bonus and, where the template asks for
 * it, a second one on the way back. doTransition starts the fade beside the animation, creates the
 * bonus and hands over; executeOnBonusGameEnded either restores everything at once or runs the
 * return animation. objectsToFade and fadeObjectAlphaMaps are parallel lists: the template's
 * entries come first, and what a trip adds behind them is cut off again on the return. Two flags,
 * cameFromBonusGame and animatedAfterThisBonusGameAlready, keep the return animation to one run
 * per trip, whether the big win or the bonus end asks first.
 */
#include "slots/modules/transitions/BonusGameAnimatedTransition.h"

#include "bonus/BonusGameManager.h"
#include "core/animation/CommonAnimation.h"
#include "core/scene/AlphaRestoreData.h"
#include "core/scene/Layers.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/ReelGameWings.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/presentation/HideCharmsMeterModule.h"
#include "slots/modules/presentation/HideSpinPanelMetersUIModule.h"
#include "slots/modules/transitions/TransitionFades.h"

namespace casino {

REGISTER_COMPONENT(BonusGameAnimatedTransition, BaseTransitionModule);

namespace {

constexpr const char* DEACTIVATE_WARNING =
    "objectToDeactivate was null! Please adjust the size of the list you're using.";
constexpr const char* DEACTIVATE_NOW_WARNING =
    "objectToDeactivateImmediately was null! Please adjust the size of the list you're using.";
constexpr const char* FADE_ERROR = "objectToFade is null! Please adjust the size of the list you're using.";

// Asks for the instance on each call instead of keeping it, so code that resumes after a yield
// tests the panel that exists at that moment. The result may be null, and callers check it.
Ref<SpinPanel> spinPanel()
{
    return SpinPanel::instance();
}

} // namespace

void BonusGameAnimatedTransition::describe(Description<BonusGameAnimatedTransition>& type)
{
    using Module = BonusGameAnimatedTransition;
    describeFadeFields(type);
    type.field("additionalAnimationList", &Module::additionalAnimationList)
        .field("additionalIdleAnimationList", &Module::additionalIdleAnimationList)
        .field("transitionObject", &Module::transitionObject)
        .field("shouldActivateTransitionObject", &Module::shouldActivateTransitionObject)
        .field("shouldActivateTransitionObjectOnReturn", &Module::shouldActivateTransitionObjectOnReturn)
        .field("transitionAnimName", &Module::transitionAnimName)
        .field("transitionIdleAnimName", &Module::transitionIdleAnimName)
        .field("TRANSITION_ANIMATION_LENGTH_OVERRIDE", &Module::TRANSITION_ANIMATION_LENGTH_OVERRIDE)
        .field("CONTINUE_IN_BONUS_ANIMATION_LENGTH_OVERRIDE", &Module::CONTINUE_IN_BONUS_ANIMATION_LENGTH_OVERRIDE)
        .field("shouldFinishFadeBeforeAnimation", &Module::shouldFinishFadeBeforeAnimation)
        .field("shouldPlayTransitionSound", &Module::shouldPlayTransitionSound)
        .field("continueAnimationInBonusGame", &Module::continueAnimationInBonusGame)
        .field("hasTransitionBackToBaseGame", &Module::hasTransitionBackToBaseGame)
        .field("transitionBackBonusType", &Module::transitionBackBonusType)
        .field("backToBaseGameAnimName", &Module::backToBaseGameAnimName)
        .field("TRANSITION_BACK_ANIMATION_LENGTH_OVERRIDE", &Module::TRANSITION_BACK_ANIMATION_LENGTH_OVERRIDE);
}

void BonusGameAnimatedTransition::onStart()
{
    // Without a transition object the module removes itself and leaves before any of the state
    // below is recorded.
    if (!transitionObject) {
        logError("Module is missing an animator. Going to destroy myself since theres to animations to play.");
        destroy(Ref<Component>(this));
        return;
    }
    transitionAnimator = transitionObject->component<Animator>();
    // Marks where the template's own entries end. It has to be taken before a trip appends symbols
    // or wings, because trimObjectsToFade cuts back to this count.
    if (!objectsToFade.empty())
        startingObjectsToFadeCount = objectsToFade.count();
    // Kept because the return animation may switch the background to Fullscreen, and the end of
    // the bonus needs to know what it started as.
    if (background)
        originalWingType = background->wingType;
    fadeObjectAlphaMaps.clear();
    // A null entry still gets an empty record. Skipping it would shift every later record by one,
    // and objects would come back with the alphas of their neighbours.
    for (const Ref<SceneObject>& object : objectsToFade) {
        fadeObjectAlphaMaps.push_back(
            object ? CommonSceneObject::getAlphaRestoreDataForSceneObject(object) : makeShared<AlphaRestoreData>());
    }
}

void BonusGameAnimatedTransition::addObjectToFade(const Ref<SceneObject>& object)
{
    // The alphas are taken before the object fades, so that the return gives back exactly these.
    fadeObjectAlphaMaps.push_back(CommonSceneObject::getAlphaRestoreDataForSceneObject(object));
    objectsToFade.push_back(object);
}

// Drops what the trip added and keeps the template's entries: with 3 listed objects and 15 symbols
// the lists go from 18 back to 3. Taking the smaller count stops resize from padding a shorter
// list with empty entries. Run it after the added objects have their alphas back, since their
// records go with them.
void BonusGameAnimatedTransition::trimObjectsToFade()
{
    objectsToFade.resize(std::min(objectsToFade.count(), startingObjectsToFadeCount));
    fadeObjectAlphaMaps.resize(std::min(fadeObjectAlphaMaps.count(), startingObjectsToFadeCount));
}

// Adds the reel symbols to the fade lists. With isHidden false, on the way in, each symbol that
// has an animator is added; with isHidden true, before the return animation, just those that have
// to be flattened now are added.
void BonusGameAnimatedTransition::fadeSymbolsFromReels(bool isHidden)
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (!symbol->animator())
                continue;
            // Worked out before the mutation below, because the symbol's answer may change with it
            // and the later test needs to know whether this pass gave it a new look.
            const bool isFlattening = reelGame->isGameUsingOptimizedFlattenedSymbols() && !symbol->isFlattenedSymbol();
            if (isFlattening)
                symbol->mutateToFlattenedVersion({}, true, false, false);
            // On the way back the symbols are still in the list from the way in; only a new look joins it, unseen.
            if (isHidden && !isFlattening)
                continue;
            // The animator is asked again after the mutation, so the object that joins the list is
            // the one the symbol shows now.
            const Ref<SceneObject> shown = symbol->animator()->sceneObject();
            addObjectToFade(shown);
            // Hidden only after addObjectToFade has recorded the alphas. The other way round, the
            // record would hold 0 and the return would fade the symbol in to nothing.
            if (isHidden)
                TransitionFades::setAlphaOf(shown, 0);
        }
    }
}

Routine BonusGameAnimatedTransition::doTransition()
{
    // A new trip: the return animation is owed again, and playTransitionBackToBaseGameAnimation
    // will accept the request.
    cameFromBonusGame = true;
    animatedAfterThisBonusGameAlready = false;
    if (shouldActivateTransitionObject) {
        if (transitionObject)
            transitionObject->setActive(true);
        else
            logError("transitionObject is null and you're trying to activate it.");
    }
    if (continueAnimationInBonusGame) {
        if (transitionCamera) {
            // The camera leaves its parent but keeps its place in the world, so it can go on
            // drawing the animation over the bonus. The old parent stays in baseGame for
            // executeOnBonusGameEnded to attach it to again.
            baseGame = transitionCamera->transform()->parent();
            transitionCamera->transform()->setParent(nullptr, Keep::World);
        } else {
            logError("You want to continueAnimationInBonusGame, but there's no transition camera defined.");
        }
    }
    if (shouldPlayTransitionSound)
        playTransitionSounds();
    // The symbols have to be in objectsToFade before fadeOutBackgrounds starts, as that routine
    // fades the list as it finds it.
    if (shouldFadeSymbols)
        fadeSymbolsFromReels(false);
    // Not awaited, so the fade runs beside the animation; the wait further down makes the
    // animation follow it instead.
    StartCoroutine(fadeOutBackgrounds());

    const auto overlay = Overlay::instance();
    // Both slides run on the RoutineRunner and not on this module, so they don't depend on the
    // base game staying active through the hand-over.
    if (SHOULD_SLIDE_OUT_OVERLAY_WITH_ANIMAITON && overlay && overlay->top)
        RoutineRunner::instance()->StartCoroutine(
            overlay->top->slideOut(OverlayTop::SlideOutDir::Up, OVERLAY_TRANSITION_SLIDE_TIME, false));
    if (SHOULD_SLIDE_OUT_SPIN_PANEL_WITH_ANIMAITON && spinPanel()) {
        RoutineRunner::instance()->StartCoroutine(spinPanel()->slideSpinPanelOut(
            SpinPanel::Type::NORMAL, SpinPanel::SpinPanelSlideOutDirEnum::Down, OVERLAY_TRANSITION_SLIDE_TIME, false));
        spinPanel()->showFeatureUI(false);
    }
    if (SHOULD_HIDE_ALL_UI_DURING_TRANSITION && spinPanel()) {
        if (const auto panel = SpinPanel::jxt(); panel && panel->tournaments) {
            panel->tournaments->needsRefresh = true;
            panel->tournaments->sceneObject()->setActive(false);
        }
        spinPanel()->showSideInfo(false);
        spinPanel()->showFeatureUI(false);
    }
    // Waits by the clock for the same FADE_TIME that the fade uses, and doesn't join the fade
    // routine itself.
    if (shouldFinishFadeBeforeAnimation)
        co_yield RuxoWaitForSeconds(FADE_TIME);

    const float lengthOverride = TRANSITION_ANIMATION_LENGTH_OVERRIDE;
    if (transitionAnimator) {
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(additionalAnimationList));
        // A positive override cuts the wait short: with 2 and a clip of 3 seconds, the animation
        // freezes at second 2 and leaves its last second for the bonus. Zero or less plays the
        // clip to its end.
        if (lengthOverride > 0) {
            transitionAnimator->play(transitionAnimName, 0);
            co_yield RuxoWaitForSeconds(lengthOverride);
            // Speed 0 holds the pose through the hand-over. Each path that goes on from here with
            // an animator sets the speed back to 1.
            transitionAnimator->speed = 0;
        } else {
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(transitionAnimator, transitionAnimName));
        }
    }
    co_yield RuxoWaitForSeconds(PRE_GO_INTO_BONUS_DELAY);
    // The bonus is created only after the animation and the delay, and has to exist before the
    // hand-over to it begins.
    SlotBaseGame::instance()->createBonus();
    co_yield StartCoroutine(
        handOverToBonusGame(SHOULD_SLIDE_OUT_OVERLAY, shouldFadeSpinPanel, POST_GO_INTO_BONUS_DELAY));

    if (continueAnimationInBonusGame) {
        if (transitionCamera && BonusGameManager::instance()) {
            // The camera moves along by the position of the bonus manager, to keep the same view
            // relative to the bonus. With the manager at x 50, a camera at 2 goes to 52; the
            // return subtracts the same position.
            const Vec3 offset = BonusGameManager::instance()->transform()->position();
            transitionCamera->transform()->setPosition(transitionCamera->transform()->position() + offset);
        }
        if (transitionAnimator) {
            transitionAnimator->speed = 1;
            const float goesOn = CONTINUE_IN_BONUS_ANIMATION_LENGTH_OVERRIDE > 0
                ? CONTINUE_IN_BONUS_ANIMATION_LENGTH_OVERRIDE
                : transitionAnimator->currentLength(0) - lengthOverride;
            co_yield RuxoWaitForSeconds(goesOn);
            if (transitionCamera)
                transitionCamera->setActive(false);
            else
                logError("transitionCamera is null, but you want to continueAnimationInBonusGame, so we can't "
                         "deactivate it.");
        }
    }
    if (transitionAnimator) {
        // The extra idle animations finish before the main animator goes idle, so a long list
        // delays the end of this routine.
        if (additionalIdleAnimationList.Count() > 0)
            co_yield StartCoroutine(
                AnimationListController::playListOfAnimationInformation(additionalIdleAnimationList));
        transitionAnimator->play(transitionIdleAnimName, 0);
        // Needed where the length override froze the animator and nothing went on in the bonus;
        // the idle animation would otherwise stand still.
        transitionAnimator->speed = 1;
    }
    if (shouldActivateTransitionObject && transitionObject)
        transitionObject->setActive(false);
}

Routine BonusGameAnimatedTransition::fadeOutBackgrounds()
{
    // The wings join the list here, before the fade below reads it, and their alphas are recorded
    // on the way so the return can give them back.
    if (shouldFadeWings && background && background->wings)
        addObjectToFade(background->wings->sceneObject());
    const auto overlay = Overlay::instance();
    if (shouldFadeTopOverlay && overlay)
        StartCoroutine(overlay->fadeOut(FADE_TIME));
    if (shouldFadeSpinPanel && spinPanel())
        StartCoroutine(spinPanel()->fadeOut(FADE_TIME));

    // The wings are lifted only when both the top bar and the spin panel fade, and the background
    // doesn't already count as Fullscreen.
    const bool hasRoomForWings =
        background && background->wingType != ReelGameBackground::WingTypeOverrideEnum::Fullscreen;
    if (shouldFadeSpinPanel && shouldFadeTopOverlay && hasRoomForWings && baseWingsCamera) {
        liftWingsCamera();
        StartCoroutine(tweenWingsUpDuringTransition(FADE_TIME));
    }
    TransitionFades::setActiveEach(objectsToDeactivateImmediately, false, DEACTIVATE_NOW_WARNING);

    // Without a fade time the objects go at once, in this same step.
    if (FADE_TIME > 0)
        co_yield StartCoroutine(TransitionFades::fadeOut(objectsToFade, FADE_TIME));
    // Both paths meet here: after a timed fade this pins the alpha to exactly 0, and without one
    // it does the whole job. The objects are switched off only afterwards, so they don't vanish in
    // mid-fade.
    TransitionFades::setAlphaEach(objectsToFade, 0, FADE_ERROR);
    TransitionFades::setActiveEach(objectsToDeactivate, false, DEACTIVATE_WARNING);

    // The bar is hidden first and then gets its alpha back, so a later show(true) is enough to
    // make it visible. The spin panel below follows the same pattern.
    if (shouldFadeTopOverlay && overlay) {
        overlay->top->show(false);
        overlay->fadeInNow();
    }
    if (shouldFadeSpinPanel && spinPanel()) {
        spinPanel()->hidePanels();
        spinPanel()->restoreAlpha();
    }
}

// Gives the recorded alphas back at once, pairing the two lists by index. An entry that is null or
// has no record is logged and skipped, and the rest still come back. It serves the return without
// an animation; fadeInBackground is the timed counterpart.
void BonusGameAnimatedTransition::restoreFadedObjects()
{
    for (int index = 0; index < objectsToFade.count(); ++index) {
        if (objectsToFade[index] && fadeObjectAlphaMaps.hasIndex(index)) {
            CommonSceneObject::fadeSceneObjectToOriginalAlpha(objectsToFade[index], fadeObjectAlphaMaps[index]);
        } else
            logError(FADE_ERROR);
    }
}

Routine BonusGameAnimatedTransition::executeOnBonusGameEnded()
{
    if (continueAnimationInBonusGame && transitionAnimator) {
        if (transitionCamera) {
            // Undoes the way in: back under the old parent with the world position kept, then less
            // the manager's position that was added for the bonus.
            transitionCamera->transform()->setParent(baseGame, Keep::World);
            if (const auto manager = BonusGameManager::instance())
                transitionCamera->transform()->setPosition(
                    transitionCamera->transform()->position() - manager->transform()->position());
            transitionCamera->setActive(true);
        } else {
            logError("transitionCamera is null, but you want to continueAnimationInBonusGame.");
        }
        transitionAnimator->play(transitionIdleAnimName, 0);
    }
    // With no return animation to cover the change, everything reappears in this one step.
    // Otherwise the same work is left to playTransitionBackToBaseGameAnimation.
    if (!hasTransitionBackToBaseGame) {
        TransitionFades::setActiveEach(objectsToDeactivateImmediately, true, DEACTIVATE_NOW_WARNING);
        restoreFadedObjects();
        TransitionFades::setActiveEach(objectsToDeactivate, true, DEACTIVATE_WARNING);
        const auto overlay = Overlay::instance();
        if (shouldFadeTopOverlay && overlay)
            overlay->top->show(true);
        if (const auto panel = spinPanel()) {
            if (shouldFadeSpinPanel)
                panel->showPanel(SpinPanel::Type::NORMAL);
            // Done even when the panel didn't fade, because the way in may have slid it out of
            // place.
            panel->restoreSpinPanelPosition(SpinPanel::Type::NORMAL);
        }
    }
    // Before a return animation the symbols stay listed and hidden until fadeInBackground raises
    // them. Without one they show now, and the trim has to come after restoreFadedObjects, which
    // still needs their records.
    if (shouldFadeSymbols) {
        if (hasTransitionBackToBaseGame) {
            fadeSymbolsFromReels(true);
        } else {
            TransitionFades::showReelSymbols(*reelGame->engine);
            trimObjectsToFade();
        }
    }
    if (!hasTransitionBackToBaseGame && !reelGame->sceneObject()->component<HideSpinPanelMetersUIModule>()
        && spinPanel())
        spinPanel()->showFeatureUI(true);

    // Started without waiting for its end; this routine goes on one frame later while the base
    // module's part may still be running.
    StartCoroutine(BaseTransitionModule::executeOnBonusGameEnded());
    co_yield nextFrame;

    // Skipped when executeOnPreBigWin has already played the return for this bonus.
    if (hasTransitionBackToBaseGame && !animatedAfterThisBonusGameAlready)
        co_yield StartCoroutine(playTransitionBackToBaseGameAnimation());
    // The remaining wins wait until the return animation is over, so they aren't presented
    // underneath it.
    if (hasTransitionBackToBaseGame && cameFromBonusGame)
        SlotBaseGame::instance()->doShowNonBonusOutcomes();
    if (background && originalWingType == ReelGameBackground::WingTypeOverrideEnum::Basegame)
        background->wingType = ReelGameBackground::WingTypeOverrideEnum::Basegame;
    resetWings();
    // Cleared last, since the return animation and the outcomes above both depend on it. From here
    // needsToLetModuleTransitionBeforePaylines answers false until the next trip.
    cameFromBonusGame = false;
}

// Brings the base game back before a big win is shown. Whichever of this and
// executeOnBonusGameEnded comes first plays the animation, and the other finds the flag set. The
// delay is waited either way.
Routine BonusGameAnimatedTransition::executeOnPreBigWin()
{
    if (!animatedAfterThisBonusGameAlready)
        co_yield StartCoroutine(playTransitionBackToBaseGameAnimation());
    co_yield RuxoWaitForSeconds(PRE_GO_INTO_BIG_WIN_DELAY);
}

Routine BonusGameAnimatedTransition::playTransitionBackToBaseGameAnimation()
{
    // Set before the first yield, so a second caller that arrives while the animation is still
    // running doesn't start it again.
    animatedAfterThisBonusGameAlready = true;
    if (!cameFromBonusGame)
        co_return;
    const auto overlay = Overlay::instance();
    const bool isShowingTransitionObject = shouldActivateTransitionObject || shouldActivateTransitionObjectOnReturn;
    // This test covers only the animation and its preparation. When the bonus is of a kind that
    // has no return animation, the restoring steps below still run.
    if (transitionAnimator && shouldTransitionBackFromCurrentBonusGame()) {
        if (isShowingTransitionObject)
            transitionObject->setActive(true);
        if (shouldFadeTopOverlay && overlay)
            overlay->top->show(false);
        if (shouldFadeSpinPanel && spinPanel())
            spinPanel()->hidePanels();
        if (shouldFadeTopOverlay && shouldFadeSpinPanel && background)
            background->wingType = ReelGameBackground::WingTypeOverrideEnum::Fullscreen;
        if (backgroundMover)
            backgroundMover->transform()->setLocalPosition(transitionBackStartingPosition);
        // The buttons and the paylines are off while the animation plays and come back at the end
        // of this routine.
        if (overlay)
            overlay->setButtons(false);
        if (reelGame->activePaylinesSceneObject)
            reelGame->activePaylinesSceneObject->setActive(false);
        // The sound follows transitionBonusType, the bonus that was entered, and not
        // transitionBackBonusType, which decides whether there is an animation at all. Whatever
        // isn't PICKEM takes the free spins key.
        const bool isFromChallenge = transitionBonusType == TransitionBonusType::PICKEM;
        Audio::play(Audio::soundMap(isFromChallenge ? TRANSITION_FROM_PICKEM_KEY : TRANSITION_FROM_FREESPINS_KEY));
        // A negative value waits for the whole clip. Zero or more sets the wait itself: with 1.5
        // the base game starts to return after 1.5 seconds, even if the clip runs longer.
        if (TRANSITION_BACK_ANIMATION_LENGTH_OVERRIDE < 0) {
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(transitionAnimator, backToBaseGameAnimName));
        } else {
            transitionAnimator->play(backToBaseGameAnimName, 0);
            co_yield RuxoWaitForSeconds(TRANSITION_BACK_ANIMATION_LENGTH_OVERRIDE);
        }
    }
    TransitionFades::setActiveEach(objectsToDeactivateImmediately, true, DEACTIVATE_NOW_WARNING);
    if (shouldFadeSymbols)
        co_yield StartCoroutine(fadeInBackground());
    // These objects went away after the fade-out, so they return after the fade-in, the reverse of
    // the way in.
    TransitionFades::setActiveEach(objectsToDeactivate, true, DEACTIVATE_WARNING);
    if (isShowingTransitionObject) {
        if (transitionObject)
            transitionObject->setActive(false);
        else
            logError("transitionObject is null, and you're trying to deactivate it.");
    }
    if (reelGame->activePaylinesSceneObject)
        reelGame->activePaylinesSceneObject->setActive(true);
    if (const auto panel = spinPanel()) {
        if (!reelGame->sceneObject()->component<HideCharmsMeterModule>())
            panel->showFeatureUI(true);
        panel->restoreSpinPanelPosition(SpinPanel::Type::NORMAL);
        panel->showSideInfo(reelGame->showSideInfo);
    }
    if (overlay)
        overlay->setButtons(true);
}

Routine BonusGameAnimatedTransition::fadeInBackground()
{
    const auto overlay = Overlay::instance();
    if (shouldFadeTopOverlay && overlay)
        overlay->top->show(true);
    if (shouldFadeSpinPanel && spinPanel())
        spinPanel()->showPanel(SpinPanel::Type::NORMAL);
    // The fades start together and each takes FADE_TIME, so the one wait below covers them all.
    // Entries that are null or lack a record are passed over without a log.
    for (int index = 0; index < objectsToFade.count(); ++index) {
        if (objectsToFade[index] && fadeObjectAlphaMaps.hasIndex(index)) {
            StartCoroutine(CommonSceneObject::fadeSceneObjectToOriginalAlpha(
                objectsToFade[index], fadeObjectAlphaMaps[index], FADE_TIME));
        }
    }
    co_yield RuxoWaitForSeconds(FADE_TIME);
    // Only now may the added symbols and wings leave the lists, as their fades were started from
    // these records.
    if (shouldFadeSymbols)
        trimObjectsToFade();
}

// Decides whether the return animation fits the bonus just played. BOTH accepts it whatever its
// type and PORTAL refuses it, while FREESPINS and PICKEM compare the manager's current game type,
// so they need the manager to still report the bonus that ended.
bool BonusGameAnimatedTransition::shouldTransitionBackFromCurrentBonusGame() const
{
    const auto manager = BonusGameManager::instance();
    const std::string kind = manager ? manager->currentGameType : "";
    switch (transitionBackBonusType) {
    case TransitionBackBonusType::FREESPINS:
        return kind == "gifting";
    case TransitionBackBonusType::PICKEM:
        return kind == "challenge";
    case TransitionBackBonusType::BOTH:
        return true;
    case TransitionBackBonusType::PORTAL:
        return false;
    }
    return false;
}

} // namespace casino
