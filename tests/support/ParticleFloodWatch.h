#pragma once

#include "tests/support/ScreenWatch.h"

namespace casino {

/// Looks at every frame for particles drawn larger than half the window: an effect made in the units of one place and
/// shown in another's, as a sparkle of the interface's pixels made under a piece in world units, floods the screen
/// with its additive squares, white for as long as it lives. Such a flash may last a tenth of a second, so each frame
/// is looked at, and once is enough.
class ParticleFloodWatch : public ScreenWatch {
public:
    /// Call after each frame: unlike the other watches, this one looks at every frame.
    void frame() { look(); }

    /// The largest that one particle of a system may be drawn, as a share of the window's height.
    static constexpr float LARGEST_SHARE_OF_THE_WINDOW = 0.5f;

protected:
    void lookAtScreen() override;
};

} // namespace casino
