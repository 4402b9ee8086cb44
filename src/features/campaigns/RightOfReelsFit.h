#pragma once

#include "platform/math/Bounds.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace casino {

/// Keeps a tag that a machine hangs right of its reels whole on the screen: on a squarer screen, where the room
/// between the reels' rim and the right edge is narrower than the tag, it stands smaller in the middle of that room,
/// its top kept where it hangs, or in the band above the reels beside the title where that shows it larger; the spin
/// panel's tags at that side move clear of it.
class RightOfReelsFit : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<RightOfReelsFit>& type);

    /// Kept between the tag and the reels' rim, and between it and the screen's edge, in pixels.
    float gapPixels = 8;
    /// A squarer screen shrinks the tag no further than this, so that its words stay legible.
    float smallest = 0.3f;

protected:
    void update() override;
    void onDestroy() override;

private:
    /// Where the template hangs the tag, and its size there.
    std::optional<Vec3> home;
    Vec3 homeScale = Vec3::one();
};

} // namespace casino
