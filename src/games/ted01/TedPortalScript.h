#pragma once

#include "bonus/portals/PortalScript.h"
#include "platform/math/Color.h"

namespace platform {
class Camera;
} // namespace platform

namespace casino {

/// Teddy's banners over the reels: the one picked shows the bonus won, the others grey the two kinds it did not win,
/// one every half second, while a camera of their own draws the banners' texts.
class TedPortalScript : public PortalScript {
public:
    static void describe(Description<TedPortalScript>& type);

    static constexpr Color DISABLED_COLOR{0.25f, 0.25f, 0.25f, 1};

protected:
    void onEnable() override;
    Routine doBeginPortalReveals(Ref<SceneObject> objClicked, RevealDelegate revealDelegate) override;

    Routine revealDisabledBanners();
    Routine reParentCamera();

    Ref<Camera> extraCamera;

private:
    static void disable(const BannerLabels& labels, const Ref<SceneObject>& banner);
};

} // namespace casino
