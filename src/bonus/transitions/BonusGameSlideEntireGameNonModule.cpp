/*
 * Slides a bonus into place from a set distance. doTransition() holds the free spins and starts a
 * tween from 1 to 0, whose value slideGames() multiplies by the distance of each part. At the end
 * onBackgroundSlideComplete() releases the spins and puts the parts at their resting place.
 * onStart() only prepares: it adds the wings to the sliding parts, or places the parts directly
 * when there is no base game.
 */
#include "bonus/transitions/BonusGameSlideEntireGameNonModule.h"

#include "bonus/BonusGameWings.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(BonusGameSlideEntireGameNonModule, BonusGameTransitionBaseNonModule);

void BonusGameSlideEntireGameNonModule::describe(Description<BonusGameSlideEntireGameNonModule>& type)
{
    type.method("slideGames", &BonusGameSlideEntireGameNonModule::slideGames)
        .method("onBackgroundSlideComplete", &BonusGameSlideEntireGameNonModule::onBackgroundSlideComplete)
        .field("freeSpinObjectsToSlide", &BonusGameSlideEntireGameNonModule::freeSpinObjectsToSlide)
        .field("freeSpinObjectsToActivate", &BonusGameSlideEntireGameNonModule::freeSpinObjectsToActivate)
        .field("cameraPanDistance", &BonusGameSlideEntireGameNonModule::cameraPanDistance)
        .field("background", &BonusGameSlideEntireGameNonModule::background)
        .field("USE_LOCAL_POSITION_FOR_BG_TWEEN", &BonusGameSlideEntireGameNonModule::USE_LOCAL_POSITION_FOR_BG_TWEEN)
        .field("TRANSITION_SLIDE_TIME", &BonusGameSlideEntireGameNonModule::TRANSITION_SLIDE_TIME)
        .field("isVerticalSlide", &BonusGameSlideEntireGameNonModule::isVerticalSlide)
        .field("activateObjectsAfterTransition", &BonusGameSlideEntireGameNonModule::activateObjectsAfterTransition)
        .field("slideUpSpinPanel", &BonusGameSlideEntireGameNonModule::slideUpSpinPanel);
}

void BonusGameSlideEntireGameNonModule::doTransition()
{
    isTransitionComplete = false;
    holdFreeSpins(true);
    if (!activateObjectsAfterTransition)
        setAllActive(freeSpinObjectsToActivate, true);
    if (slideUpSpinPanel) {
        // The panel gets the same duration as the tween, so it arrives together with the game.
        StartCoroutine(SpinPanel::instance()->slideSpinPanelInFrom(
            SpinPanel::Type::FREE_SPINS, SpinPanel::SpinPanelSlideOutDirEnum::Down, TRANSITION_SLIDE_TIME, true));
    }
    Tween::value(sceneObject(), 1, 0, {this, &BonusGameSlideEntireGameNonModule::slideGames},
        {.time = TRANSITION_SLIDE_TIME,
            .onComplete = {this, &BonusGameSlideEntireGameNonModule::onBackgroundSlideComplete}});
}

void BonusGameSlideEntireGameNonModule::slideGames(float slideAmount)
{
    for (int i = 0; i < freeSpinObjectsToSlide.count(); ++i) {
        const Ref<Transform>& part = freeSpinObjectsToSlide[i]->transform();
        // Only the sliding axis is overwritten, and the other two keep their values. For a
        // distance of 20 the part stands at 20 when the amount is 1, at 10 when it is 0.5 and at 0
        // at the end.
        Vec3 place = USE_LOCAL_POSITION_FOR_BG_TWEEN ? part->localPosition() : part->position();
        (isVerticalSlide ? place.y : place.x) = distanceOf(i) * slideAmount;
        if (USE_LOCAL_POSITION_FOR_BG_TWEEN)
            part->setLocalPosition(place);
        else
            part->setPosition(place);
    }
}

void BonusGameSlideEntireGameNonModule::onBackgroundSlideComplete()
{
    isTransitionComplete = true;
    holdFreeSpins(false);
    if (activateObjectsAfterTransition)
        setAllActive(freeSpinObjectsToActivate, true);
    // Parts come to rest at their local origin on all three axes, even if they slid in world
    // space, so any resting offset has to sit on a parent.
    for (const Ref<SceneObject>& part : freeSpinObjectsToSlide)
        part->transform()->setLocalPosition(Vec3::zero());
    // Wings are shown here only for a bonus without free spins.
    if (!FreeSpinGame::instance() && BonusGameWings::instance())
        BonusGameWings::instance()->show();
}

void BonusGameSlideEntireGameNonModule::onStart()
{
    if (SlotBaseGame::instance()) {
        // The wings go to the end of the list, after the parts set in the template, so the indices
        // of those parts still match their distances.
        if (const Ref<SceneObject> wings = wingsOf(background))
            freeSpinObjectsToSlide.push_back(wings);
        // The slide is not started here, so doTransition() has to be called from elsewhere.
        return;
    }
    // A bonus that is played on its own has no transition to bring it in.
    for (const Ref<SceneObject>& part : freeSpinObjectsToSlide) {
        const Vec3 place = part->transform()->position();
        part->transform()->setPosition({0, place.y, place.z});
    }
}

float BonusGameSlideEntireGameNonModule::distanceOf(int part) const
{
    // Parts beyond the end of the list share its last distance: with {20, 30}, parts 0, 1 and 2
    // get 20, 30 and 30. An empty list gives 0, which leaves no distance to slide.
    return cameraPanDistance.empty() ? 0 : cameraPanDistance[std::min(part, cameraPanDistance.count() - 1)];
}

} // namespace casino
