/*
 * Puts one click-me banner on the first root and another on the last, each made from its own
 * BannerInfo. Setup checks the roots, then for each side makes and lists the banner before laying
 * it out. A side that lacks a root, an info or a template is logged and left out without stopping
 * the other.
 */
#include "bonus/portals/LeftAndRightClickMePortalScript.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LeftAndRightClickMePortalScript, PortalScript);

void LeftAndRightClickMePortalScript::describe(Description<LeftAndRightClickMePortalScript>& type)
{
    type.field("leftBannerInfo", &LeftAndRightClickMePortalScript::leftBannerInfo)
        .field("rightBannerInfo", &LeftAndRightClickMePortalScript::rightBannerInfo);
}

void LeftAndRightClickMePortalScript::setupClickMeBanners()
{
    // With a single root, front and back would be the same and both banners would land on it, so
    // none is made. With three or more, the roots in between get no banner.
    if (_bannerRoots.count() < 2) {
        logError("There are not enough banner roots set to have a left and right banner.");
        return;
    }
    setupClickMeBanner(_bannerRoots.front(), leftBannerInfo);
    setupClickMeBanner(_bannerRoots.back(), rightBannerInfo);
}

Ref<SceneObject> LeftAndRightClickMePortalScript::addClickMeBanner(
    const Ref<SceneObject>& root, const Shared<BannerInfo>& info)
{
    if (!root) {
        logError("Trying to attach a banner to a root that doesn't exist.");
        return nullptr;
    }
    if (!info) {
        logError("No info defined for banner.");
        return nullptr;
    }
    const Ref<SceneObject> banner =
        info->bannerTemplate ? instantiate(info->bannerTemplate, root->transform()) : nullptr;
    if (!banner) {
        logError("The Clickme banner wasn't defined.");
        return nullptr;
    }
    // Reached only by a banner that was really made, so a failed side adds no null entry to the
    // list.
    bannerObjects.push_back(banner);
    return banner;
}

void LeftAndRightClickMePortalScript::setupClickMeBanner(const Ref<SceneObject>& root, const Shared<BannerInfo>& info)
{
    const Ref<SceneObject> banner = addClickMeBanner(root, info);
    // This also covers a missing info, which is why info can be read below without a check of its
    // own.
    if (!banner)
        return;
    banner->transform()->setLocalScale(Vec3::one());
    // The shared adjustment and the banner's own are added up, relative to the root.
    banner->transform()->setLocalPosition(bannerAdjustment + info->bannerPosAdjustment);
    banner->transform()->setLocalRotation(Quat::identity());
}

} // namespace casino
