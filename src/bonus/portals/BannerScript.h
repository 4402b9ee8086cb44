#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ClipPlayer;
} // namespace platform

namespace casino {

/// A portal's banner, which the player clicks to have it revealed.
class BannerScript : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BannerScript>& type);

    virtual void beginPortalReveals(Ref<SceneObject> target);

    /// Played by the portal.
    Ref<ClipPlayer> onClickAnimation;
};

} // namespace casino
