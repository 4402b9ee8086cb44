#pragma once

#include "bonus/portals/PortalScript.h"

namespace casino {

/// A banner portal of two click-me banners, one on the first banner root and one on the last, each of its own look.
class LeftAndRightClickMePortalScript : public PortalScript {
public:
    static void describe(Description<LeftAndRightClickMePortalScript>& type);

protected:
    void setupClickMeBanners() override;
    /// Places one click-me banner on the root; a machine may lay it out otherwise.
    virtual void setupClickMeBanner(const Ref<SceneObject>& root, const Shared<BannerInfo>& info);
    /// The banner that the info's template makes under the root, in the banner list; empty, with the error logged,
    /// when there is no root, no info or no template.
    Ref<SceneObject> addClickMeBanner(const Ref<SceneObject>& root, const Shared<BannerInfo>& info);

    Shared<BannerInfo> leftBannerInfo;
    Shared<BannerInfo> rightBannerInfo;
};

} // namespace casino
