#include "games/osa02/Osa02PortalScript.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Osa02PortalScript, PortalScript);

void Osa02PortalScript::describe(Description<Osa02PortalScript>& type)
{
    type.field("monochrome", &Osa02PortalScript::monochrome);
}

void Osa02PortalScript::beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
    const Ref<SceneObject>& bannerOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier)
{
    firstReveal = true;
    PortalScript::beginPortal(bannerRoots, banners, bannerOverlay, outcome, multiplier);
}

Routine Osa02PortalScript::playPickMeAnimation()
{
    collectBannerAnimators();
    return playPickMeOnRandomBanners();
}

Routine Osa02PortalScript::playBannerPickMe(int index)
{
    const Ref<Animator> animator = bannerAnimators[index];
    if (!animator)
        co_return;
    animator->play(PICKME_ANIMATION_NAME);
    co_yield StartCoroutine(waitForState(animator, {PICKME_ANIMATION_NAME}, true));
}

Routine Osa02PortalScript::doBeginPortalReveals(Ref<SceneObject> objClicked, RevealDelegate revealDelegate)
{
    stopClickMePickMe();
    revealedObjects.clear();
    for (int i = 0; i < bannerObjects.count(); ++i) {
        if (!isPartOfBanner(objClicked, i))
            continue;
        // The bonus shows where the click-me banner stood, once it has played its reveal and gone.
        const Ref<Transform> root = bannerObjects[i]->transform()->parent();
        // The click-me texts go with the card while it plays its reveal, which leaves the reels bare behind it; they
        // come back afterwards to be relabelled for the bonus that takes the card's place.
        const Ref<SceneObject> texts = textObjectOf(i);
        if (texts)
            texts->setActive(false);
        co_yield StartCoroutine(revealDelegate(bannerObjects[i]));
        if (texts)
            texts->setActive(true);
        _revealedIndex = i;
        const Ref<SceneObject> banner = reveal(i, wonBannerType(), root);
        firstReveal = false;
        if (banner) {
            StartCoroutine(showBanner(banner));
            if (_outcome->isChallenge || _outcome->isGifting)
                co_yield StartCoroutine(playPickedBannerAnimation(banner));
        }
        bannerObjects[i] = nullptr;
        break;
    }
    revealBanners();
}

std::optional<PortalScript::BannerType> Osa02PortalScript::wonBannerType() const
{
    if (_outcome->isChallenge)
        return BannerType::CHALLENGE;
    if (_outcome->isGifting)
        return BannerType::GIFTING;
    // Without a banner of its own a credit prize would leave its slot unrevealed, and the bonus would never begin.
    return thirdPrize();
}

Routine Osa02PortalScript::doAnimateBannerAndFlyout(Ref<SceneObject> banner)
{
    const Ref<Animator> animator = banner->componentInChildren<Animator>();
    if (!animator) {
        logWarning("There was no Animator on the banner to animate.");
        destroy(banner);
        co_return;
    }
    animator->play(REVEAL_ANIMATION_NAME);
    co_yield StartCoroutine(waitForState(animator, {REVEAL_ANIMATION_NAME}));
    co_yield RuxoWaitForSeconds(CLICKME_REVEAL_LENGTH);
    destroy(banner);
}

Routine Osa02PortalScript::playPickedBannerAnimation(Ref<SceneObject> banner)
{
    const Ref<Animator> animator = banner->componentInChildren<Animator>();
    if (!animator)
        co_return;
    const bool isChallenge = _outcome->isChallenge;
    Audio::play(isChallenge ? CHALLENGE_REVEAL_SOUND : FREESPIN_REVEAL_SOUND);
    const std::string state = isChallenge ? CHALLENGE_REVEAL_ANIMATION : FREESPIN_REVEAL_ANIMATION;
    animator->play(state);
    co_yield StartCoroutine(waitForState(animator, {state}, true));
}

Ref<SceneObject> Osa02PortalScript::createRevealBanner(BannerType bannerName, const Ref<SceneObject>& parentBanner)
{
    const Ref<SceneObject> banner = PortalScript::createRevealBanner(bannerName, parentBanner);
    if (!banner)
        return banner;
    // The picked bonus keeps its colours; the ones made after it are the bonuses not won.
    if (!std::exchange(firstReveal, false))
        greyOutBanner(banner, monochrome);
    StartCoroutine(showBanner(banner));
    return banner;
}

Routine Osa02PortalScript::showBanner(Ref<SceneObject> banner)
{
    // Its state machine starts afresh on the frame it is shown.
    banner->setActive(false);
    banner->setActive(true);
    co_yield nextFrame;
}

} // namespace casino
