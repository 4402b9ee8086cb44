#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class SlotOutcome;
struct BannerInfo;

/// Lays banners over the reels, from which the player picks the bonus to play.
class PortalScript : public RuxoCoroutineBehaviour {
public:
    // TODO(portals): nothing is revealed.
    virtual void beginPortalReveals(Ref<SceneObject> clickedBanner) {}
    void beginPortal(const List<Ref<SceneObject>>& bannerRoots, const List<Shared<BannerInfo>>& banners,
        const Ref<SceneObject>& bannerTextOverlay, const Shared<SlotOutcome>& outcome, int64_t multiplier)
    {
    }
};

} // namespace casino
