#pragma once

#include "bonus/portals/LeftAndRightClickMePortalScript.h"

namespace casino {

/// The grumpy cat's two banners, one on the first banner root and one on the last, each scaled and placed by its own
/// info in the world and set wiggling at once.
class Grumpy01ClickMePortalScript : public LeftAndRightClickMePortalScript {
public:
    static void describe(Description<Grumpy01ClickMePortalScript>& type);

protected:
    void setupClickMeBanner(const Ref<SceneObject>& root, const Shared<BannerInfo>& info) override;
};

} // namespace casino
