/*
 * Plays animator states on the banners around the base portal's own flow. Beginning the portal
 * runs the base setup and then a hint loop that goes on until it finds no banner to draw. When a
 * banner is revealed, the picked one plays its reveal state first, then the base class makes the
 * new banner and a state is chosen for it by bonus type and by its place in revealedObjects. The
 * flyout step only destroys the banner, so the pause after the click animation paces the reveals.
 */
#include "bonus/portals/AnimatorPortalScript.h"

#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AnimatorPortalScript, PortalScript);

namespace {

// Upper bound, in seconds, of the random pause that follows each hint.
constexpr float LONGEST_HINT_PAUSE = 7.5f;

} // namespace

void AnimatorPortalScript::describe(Description<AnimatorPortalScript>& type)
{
    type.field("TIME_BEFORE_PICKME_STARTS", &AnimatorPortalScript::TIME_BEFORE_PICKME_STARTS)
        .field("PICKME_ANIMATION_NAME", &AnimatorPortalScript::PICKME_ANIMATION_NAME)
        .field("PICKME_REVEAL_NAME", &AnimatorPortalScript::PICKME_REVEAL_NAME)
        .field("FREESPIN_ANIMATION_NAME", &AnimatorPortalScript::FREESPIN_ANIMATION_NAME)
        .field("PICKEM_ANIMATION_NAME", &AnimatorPortalScript::PICKEM_ANIMATION_NAME)
        .field("FREESPIN_REVEAL_ANIMATION_NAME", &AnimatorPortalScript::FREESPIN_REVEAL_ANIMATION_NAME)
        .field("PICKEM_REVEAL_ANIMATION_NAME", &AnimatorPortalScript::PICKEM_REVEAL_ANIMATION_NAME)
        .field("TIME_BEFORE_REVEALS", &AnimatorPortalScript::TIME_BEFORE_REVEALS);
}

void AnimatorPortalScript::beginPortal(const List<Ref<SceneObject>>& bannerRoots,
    const List<Shared<BannerInfo>>& banners, const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome,
    int64_t multiplier)
{
    PortalScript::beginPortal(bannerRoots, banners, bannerOverlay, outcome, multiplier);
    StartCoroutine(playPickMeAnimation());
}

Routine AnimatorPortalScript::playPickMeAnimation()
{
    co_yield RuxoWaitForSeconds(TIME_BEFORE_PICKME_STARTS);
    // Tested again after each pause, so a list emptied in the meantime ends the loop before an
    // index is drawn from it.
    while (!bannerObjects.empty()) {
        const Ref<SceneObject> banner = bannerObjects[Random::range(0, bannerObjects.count())];
        if (!banner)
            co_return;
        // A banner without an animator is passed over but still costs the pause below, so each
        // round of the loop yields.
        if (const Ref<Animator> animator = banner->componentInChildren<Animator>())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, PICKME_ANIMATION_NAME));
        co_yield RuxoWaitForSeconds(Random::range(0.0f, LONGEST_HINT_PAUSE));
    }
}

Ref<SceneObject> AnimatorPortalScript::createRevealBanner(BannerType bannerName, const Ref<SceneObject>& parentBanner)
{
    if (const Ref<Animator> animator = parentBanner->componentInChildren<Animator>())
        animator->play(PICKME_REVEAL_NAME);
    const Ref<SceneObject> banner = PortalScript::createRevealBanner(bannerName, parentBanner);
    // The state goes on the banner just made: each reveal banner has its own look, won or not.
    const Ref<Animator> animator = banner ? banner->componentInChildren<Animator>() : nullptr;
    // A null banner from the base class leaves here too, so callers can get null back.
    if (!animator)
        return banner;
    // The picked banner is known by its place at the front of revealedObjects, so this test has to
    // follow the base call that makes the banner. A GIFTING banner at the front plays
    // FREESPIN_ANIMATION_NAME; a GIFTING banner further back plays FREESPIN_REVEAL_ANIMATION_NAME.
    const bool isFirst = !revealedObjects.empty() && revealedObjects.front() == banner;
    if (bannerName == BannerType::GIFTING)
        animator->play(isFirst ? FREESPIN_ANIMATION_NAME : FREESPIN_REVEAL_ANIMATION_NAME);
    else if (bannerName == BannerType::CHALLENGE)
        animator->play(isFirst ? PICKEM_ANIMATION_NAME : PICKEM_REVEAL_ANIMATION_NAME);
    else
        logWarning("Not sure what animation to play for this reveal.");
    return banner;
}

void AnimatorPortalScript::AnimateBannerFlyout(const Ref<SceneObject>& banner)
{
    destroy(banner);
}

Routine AnimatorPortalScript::doAnimateBannerAndFlyout(Ref<SceneObject> banner)
{
    co_yield StartCoroutine(doAnimateBannerOnly(banner));
    co_yield RuxoWaitForSeconds(TIME_BEFORE_REVEALS);
}

} // namespace casino
