/*
 * Plays a portal whose door is held on the first frame of its opening until a banner is clicked.
 * beginPortal freezes the door and sorts the banners' animators, beginPortalReveals lets the door
 * run, and doAnimateBannerAndFlyout holds the routine until it stands open. beginBonus closes the
 * door first and then passes control to the base class.
 */
#include "games/downton01/Downton01PortalScript.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Downton01PortalScript, PortalScript);

namespace {

void play(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

} // namespace

void Downton01PortalScript::describe(Description<Downton01PortalScript>& type)
{
    type.field("doorReveal", &Downton01PortalScript::doorReveal);
}

void Downton01PortalScript::beginPortal(const List<Ref<SceneObject>>& bannerRoots,
    const List<Shared<BannerInfo>>& banners, const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome,
    int64_t multiplier)
{
    // Stored before the door is frozen, because freezeDoorOnTheBonusWon chooses the clip from it.
    _outcome = outcome;
    freezeDoorOnTheBonusWon();
    PortalScript::beginPortal(bannerRoots, banners, bannerOverlay, outcome, multiplier);
    collectAnimators();
    StartCoroutine("playPickMeAnimation");
}

void Downton01PortalScript::freezeDoorOnTheBonusWon()
{
    isDoorOpening = false;
    if (!doorReveal)
        return;
    doorReveal->sceneObject()->setActive(true);
    // At speed 0 the clip started below stays on its first frame; beginPortalReveals sets the
    // speed to 1 and so opens the door.
    doorReveal->speed = 0;
    if (_outcome->isChallenge || _outcome->isGifting) {
        // A challenge takes precedence if the outcome is marked as both.
        doorReveal->play(_outcome->isChallenge ? DOOR_BELLS_STATE : DOOR_FREE_SPINS_STATE);
        isDoorOpening = true;
    } else {
        logWarning("Unexpected result for reveal.");
    }
}

void Downton01PortalScript::collectAnimators()
{
    bannerAnimators.clear();
    bannerTextAnimators.clear();
    for (const Ref<SceneObject>& banner : bannerObjects) {
        if (!banner)
            continue;
        // Inactive children are included, and the name alone decides which list an animator joins.
        // playBannerPickMe uses one index for both lists, so they pair up as long as each banner
        // holds one animator of each kind.
        for (const Ref<Animator>& animator : banner->componentsInChildren<Animator>(Include::Inactive)) {
            if (animator->sceneObject()->name() == TEXT_ANIMATOR_NAME)
                bannerTextAnimators.push_back(animator);
            else
                bannerAnimators.push_back(animator);
        }
    }
}

Routine Downton01PortalScript::playPickMeAnimation()
{
    return playPickMeOnRandomBanners();
}

Routine Downton01PortalScript::playBannerPickMe(int index)
{
    // The index must be valid for bannerAnimators; the text animator is optional. Both clips are
    // started and neither is waited for.
    play(bannerAnimators[index], BANNER_PICKME_STATE);
    if (bannerTextAnimators.hasIndex(index))
        play(bannerTextAnimators[index], TEXT_PICKME_STATE);
    co_return;
}

void Downton01PortalScript::beginPortalReveals(Ref<SceneObject> objClicked)
{
    if (doorReveal)
        doorReveal->speed = 1;
    PortalScript::beginPortalReveals(objClicked);
}

Routine Downton01PortalScript::doAnimateBannerAndFlyout(Ref<SceneObject> banner)
{
    co_yield StartCoroutine(PortalScript::doAnimateBannerAndFlyout(banner));
    // A credit prize plays no opening, so its door would never stand open.
    if (isDoorOpening)
        co_yield StartCoroutine(waitForState(doorReveal, {DOOR_BELLS_OPEN_STATE, DOOR_FREE_SPINS_OPEN_STATE}));
}

void Downton01PortalScript::beginBonus()
{
    // The base beginBonus is not called here but at the end of setDoorClosed, after the door has
    // shut.
    StartCoroutine(setDoorClosed());
}

Routine Downton01PortalScript::setDoorClosed()
{
    if (doorReveal) {
        doorReveal->play(DOOR_CLOSED_STATE);
        co_yield StartCoroutine(waitForState(doorReveal, {DOOR_CLOSED_STATE}));
        // Checked again because the door may have been destroyed during the wait.
        if (doorReveal) {
            doorReveal->speed = 0;
            doorReveal->sceneObject()->setActive(false);
        }
    }
    // Outside the door check, so that a portal without a door still begins its bonus.
    PortalScript::beginBonus();
}

} // namespace casino
