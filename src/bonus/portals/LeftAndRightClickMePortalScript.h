#pragma once

#include "bonus/portals/PortalScript.h"

namespace casino {

/// A banner portal of two click-me banners, one on the first banner root and one on the last, each of its own look.
class LeftAndRightClickMePortalScript : public PortalScript {
public:
    static void describe(Description<LeftAndRightClickMePortalScript>& type);

protected:
    void setupClickMeBanners() override;

private:
    void setupClickMeBanner(const Ref<SceneObject>& root, const Shared<BannerInfo>& info);

    Shared<BannerInfo> leftBannerInfo;
    Shared<BannerInfo> rightBannerInfo;
};

} // namespace casino
