#pragma once

#include "ui/layout/AspectRatioAdapter.h"

namespace platform {
class Stretch;
} // namespace platform

namespace casino {

/// Suits a stretch's size to the aspect ratio.
class AspectRatioRelativeStretch : public AspectRatioAdapter {
public:
    static void describe(Description<AspectRatioRelativeStretch>& type);

    Direction direction = Direction::BOTH;
    /// The object's own when not set.
    Ref<Stretch> stretch;
    Vec2 goalRelativeSize = Vec2::one();
    Vec2 goalPixelOffset;

protected:
    void onCreate() override;
    void apply(float progress) override;

private:
    Vec2 originalRelativeSize;
    Vec2 originalPixelOffset;
};

} // namespace casino
