/*
 * Slides the base game's objects sideways until the loaded bonus can take over, then switches the
 * base game off and starts the bonus. Three lists work together by index: the objects, the x each
 * one travels to, and the position each one started from. doTransition fills in the starting
 * positions, a tween drives slideGames until onBackgroundSlideComplete sets the flag it waits for,
 * and executeOnBonusGameEnded puts the objects back.
 */
#include "slots/modules/transitions/BonusGameSlideEntireGamesTransitionModule.h"

#include "bonus/BonusGameManager.h"
#include "lobby/overlay/Overlay.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/ReelGameWings.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(BonusGameSlideEntireGamesTransitionModule, BaseTransitionModule);

void BonusGameSlideEntireGamesTransitionModule::describe(Description<BonusGameSlideEntireGamesTransitionModule>& type)
{
    using Module = BonusGameSlideEntireGamesTransitionModule;
    type.field("baseSceneObjectsToSlide", &Module::baseSceneObjectsToSlide)
        .field("cameraPanDistance", &Module::cameraPanDistance)
        .field("slideSpinPanelOut", &Module::slideSpinPanelOut)
        .field("slideFreespinsIntro", &Module::slideFreespinsIntro)
        .field("pauseAfterSlideout", &Module::pauseAfterSlideout)
        .field("overlayTopSlideDirection", &Module::overlayTopSlideDirection)
        .field("spinPanelSlideDirection", &Module::spinPanelSlideDirection);
}

Routine BonusGameSlideEntireGamesTransitionModule::doTransition()
{
    playTransitionSounds();
    // The wings join only when a distance is left without an object: with 2 objects and 3
    // distances they become the third and travel to the last distance. On the next bonus the
    // counts match, so they aren't added again.
    if (baseSceneObjectsToSlide.count() < cameraPanDistance.count() && background && background->wings)
        baseSceneObjectsToSlide.push_back(background->wings->sceneObject());
    // Only the first position of each object is ever read, so later bonuses add none and the list stays its size.
    for (int index = startingPositions.count(); index < baseSceneObjectsToSlide.count(); ++index) {
        const Ref<SceneObject>& object = baseSceneObjectsToSlide[index];
        // A null object still takes a place, so that the indexes of the lists keep matching.
        startingPositions.push_back(object ? object->transform()->position() : Vec3());
    }
    SlotBaseGame::instance()->createBonus();
    co_yield StartCoroutine(tweenWingsUp());

    const auto manager = BonusGameManager::instance();
    manager->show(nullptr, true);
    // The slide waits for the load, since it would otherwise uncover a bonus that isn't there yet.
    while (!manager->isBonusGameLoaded())
        co_yield nextFrame;

    // Cleared before the tween starts. Cleared later, it could wipe out a completion already
    // reported, and the loop below would never end.
    isTransitionComplete = false;
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &BonusGameSlideEntireGamesTransitionModule::slideGames},
        {.time = GAME_TRANSITION_SLIDE_TIME,
            .ease = Ease::OutExpo,
            .onComplete = {this, &BonusGameSlideEntireGamesTransitionModule::onBackgroundSlideComplete}});
    startBonusGameNonModuleTransition();
    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        RoutineRunner::instance()->StartCoroutine(
            overlay->top->slideOut(overlayTopSlideDirection, OVERLAY_TRANSITION_SLIDE_TIME, true));
    const auto panel = SpinPanel::instance();
    if (slideSpinPanelOut && panel)
        RoutineRunner::instance()->StartCoroutine(panel->slideSpinPanelOut(
            SpinPanel::Type::NORMAL, spinPanelSlideDirection, OVERLAY_TRANSITION_SLIDE_TIME, true));
    while (!isTransitionComplete)
        co_yield nextFrame;
    co_yield RuxoWaitForSeconds(pauseAfterSlideout);

    resetWings();
    // The base game is switched off only after the slide and the pause, as it is in view until
    // then.
    if (const Ref<ReelGame> base = BonusGameManager::currentBaseGame)
        base->sceneObject()->setActive(false);
    manager->startTransitionedBonusGame();
    if (slideFreespinsIntro && panel) {
        RoutineRunner::instance()->StartCoroutine(panel->slideSpinPanelInFrom(
            SpinPanel::Type::FREE_SPINS, spinPanelSlideDirection, OVERLAY_TRANSITION_SLIDE_TIME, true));
        // Waits as long as the panel's slide takes, so the transition doesn't end while the free
        // spins panel is still moving in.
        co_yield RuxoWaitForSeconds(OVERLAY_TRANSITION_SLIDE_TIME);
    }
}

// Called by the tween with an amount from 0 to 1. The distance is the x to arrive at, not an
// offset: from 2 to a distance of 20, an amount of 0.5 gives 2 + 18 * 0.5 = 11, and 1 gives 20.
// Only x changes, and objects without a distance stay where they are.
void BonusGameSlideEntireGamesTransitionModule::slideGames(float slideAmount)
{
    // Each object travels from where it stood to its distance, so one that does not start at 0 does not jump there.
    for (int index = 0; index < baseSceneObjectsToSlide.count() && index < cameraPanDistance.count(); ++index) {
        const Ref<SceneObject>& object = baseSceneObjectsToSlide[index];
        if (!object || !startingPositions.hasIndex(index))
            continue;
        Vec3 position = object->transform()->position();
        const float startX = startingPositions[index].x;
        position.x = startX + (cameraPanDistance[index] - startX) * slideAmount;
        object->transform()->setPosition(position);
    }
}

void BonusGameSlideEntireGamesTransitionModule::onBackgroundSlideComplete()
{
    isTransitionComplete = true;
}

// Nothing here yields, so this is a plain function: the objects are back in place as soon as it is
// called, and the empty Routine it returns leaves nothing to wait for. The base module's part runs
// on its own.
Routine BonusGameSlideEntireGamesTransitionModule::executeOnBonusGameEnded()
{
    for (int index = 0; index < baseSceneObjectsToSlide.count() && index < startingPositions.count(); ++index) {
        if (baseSceneObjectsToSlide[index])
            baseSceneObjectsToSlide[index]->transform()->setPosition(startingPositions[index]);
    }
    StartCoroutine(BaseTransitionModule::executeOnBonusGameEnded());
    return {};
}

} // namespace casino
