#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Keeps a badge that stands at the right of a machine's reels off them and their frame. Where its place would reach
/// over the frame, it moves right until it stands a gap clear of it, made as much smaller as the room left to the
/// screen's edge needs.
class ReelSideFit : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ReelSideFit>& type);

    /// The gap kept to the frame and to the screen's edge, in the units of the parent.
    float gap = 10;

    /// The scale given to the badge; 1 where it stands as placed.
    float fitScale() const { return scale; }

protected:
    void onCreate() override;
    void update() override;

private:
    float authoredX = 0;
    Vec3 authoredScale = Vec3::one();
    float scale = 1;
};

} // namespace casino
