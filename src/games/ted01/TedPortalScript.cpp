/*
 * Reveals the portal's banners: first the picked one with the bonus won, then the others, greyed,
 * with the kinds not won. doBeginPortalReveals waits for the picked banner's animation and starts
 * revealDisabledBanners, which ends by scheduling either the bonus or another round of reveals.
 * The two share bannerObjects, where a banner that is done becomes null, and _revealedIndex, which
 * marks the pick. The camera for the texts is handed back to this object at the end.
 */
#include "games/ted01/TedPortalScript.h"

#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {

REGISTER_COMPONENT(TedPortalScript, PortalScript);

namespace {

constexpr float TIME_BETWEEN_REVEALS = 0.5f;
constexpr float CAMERA_RETURN_DELAY = 1.45f;
constexpr float NEXT_REVEAL_DELAY = 0.75f;
constexpr int BANNERS_TO_BEGIN = 3;

} // namespace

void TedPortalScript::describe(Description<TedPortalScript>& type)
{
    type.field("extraCamera", &TedPortalScript::extraCamera);
}

void TedPortalScript::onEnable()
{
    PortalScript::onEnable();
    if (extraCamera)
        extraCamera->sceneObject()->setActive(false);
}

Routine TedPortalScript::doBeginPortalReveals(Ref<SceneObject> objClicked, RevealDelegate)
{
    parkExtraCamera(extraCamera);
    stopClickMePickMe();
    // The count of this list decides at the end of revealDisabledBanners whether the bonus begins,
    // so entries from an earlier round must not stay in it.
    revealedObjects.clear();
    for (int i = 0; i < bannerObjects.count(); ++i) {
        if (!isPartOfBanner(objClicked, i))
            continue;
        _revealedIndex = i;
        moveTextsToExtraCameraLayer(i);
        // A credit prize is never shown on the banner picked: it shows the third kind.
        const BannerType type = _outcome->isChallenge ? BannerType::CHALLENGE
            : _outcome->isGifting                     ? BannerType::GIFTING
                                                      : BannerType::OTHER;
        reveal(i, type);
        co_yield StartCoroutine(doAnimateBannerOnly(bannerObjects[i]));
        // The null marks the banner as done, so revealDisabledBanners passes over it.
        bannerObjects[i] = nullptr;
    }
    // Not waited for, so this routine ends while the other banners are still being revealed.
    StartCoroutine(revealDisabledBanners());
}

Routine TedPortalScript::revealDisabledBanners()
{
    for (int i = 0; i < bannerObjects.count(); ++i) {
        if (!bannerObjects[i] || i == _revealedIndex)
            continue;
        moveTextsToExtraCameraLayer(i);
        BannerType type = BannerType::OTHER;
        // std::exchange returns the flag's old value while setting it, so the first banner here
        // takes one kind and the next the other. With the flags clear, a challenge win shows
        // GIFTING and then OTHER; a win of neither kind shows CHALLENGE and then GIFTING.
        if (_outcome->isChallenge)
            type = std::exchange(spinsAdded, true) ? BannerType::OTHER : BannerType::GIFTING;
        else if (_outcome->isGifting)
            type = std::exchange(bonusAdded, true) ? BannerType::OTHER : BannerType::CHALLENGE;
        else
            type = std::exchange(bonusAdded, true) ? BannerType::GIFTING : BannerType::CHALLENGE;
        // The texts come with the reveal; its effect is laid after they are greyed.
        const Ref<SceneObject> vfx = std::exchange(_revealVfx, nullptr);
        const Ref<SceneObject> banner = reveal(i, type);
        // Put back before the check below reads it, and in time for the next banner.
        _revealVfx = vfx;
        disable(getBannerLabels(textObjectOf(i)), banner);
        if (banner && _revealVfx)
            VisualEffectComponent::Create(_revealVfx, banner);
        AnimateBannerFlyout(bannerObjects[i]);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
        bannerObjects[i] = nullptr;
    }
    // Runs beside the call scheduled below: the camera comes back after 1.45 seconds, later than
    // revealBanners, which is called after 0.75.
    StartCoroutine(reParentCamera());
    if (revealedObjects.count() == BANNERS_TO_BEGIN)
        callAfter(BEGIN_BONUS_DELAY_TIME, "beginBonus");
    else
        callAfter(NEXT_REVEAL_DELAY, "revealBanners");
    Audio::play(Audio::soundMap("bonus_portal_reveal_others"));
}

void TedPortalScript::disable(const BannerLabels& labels, const Ref<SceneObject>& banner)
{
    for (const Shared<LabelWrapper>& label : {labels.header, labels.center, labels.footer}) {
        if (!label)
            continue;
        label->setColor(DISABLED_COLOR);
        label->setEffectColor(Color::black());
        label->setIsGradient(false);
    }
    // A child named "Banner" whose material has a "_Color" is tinted alone; otherwise the whole
    // banner goes to tintBanner.
    const Ref<SceneObject> art = banner ? banner->find("Banner") : nullptr;
    const Ref<Renderer> renderer = art ? art->component<Renderer>() : nullptr;
    if (renderer && renderer->material()->hasProperty("_Color"))
        renderer->material()->setColor("_Color", DISABLED_COLOR);
    else
        tintBanner(banner, DISABLED_COLOR);
}

Routine TedPortalScript::reParentCamera()
{
    // The wait comes before the test of extraCamera, so a camera destroyed in the meantime is left
    // alone.
    co_yield RuxoWaitForSeconds(CAMERA_RETURN_DELAY);
    if (extraCamera)
        extraCamera->transform()->setParent(sceneObject()->transform());
}

} // namespace casino
