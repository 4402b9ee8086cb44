#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Lays banners over the reels, from which the player picks the bonus to play.
class PortalScript : public RuxoCoroutineBehaviour {
public:
    // TODO(portals): nothing is revealed.
    virtual void beginPortalReveals(Ref<SceneObject> clickedBanner) {}
};

} // namespace casino
