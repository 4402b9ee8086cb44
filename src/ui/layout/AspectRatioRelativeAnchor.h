#pragma once

#include "ui/layout/AspectRatioAdapter.h"

namespace platform {
class Anchor;
} // namespace platform

namespace casino {

/// Suits an anchor's offsets to the aspect ratio.
class AspectRatioRelativeAnchor : public AspectRatioAdapter {
public:
    static void describe(Description<AspectRatioRelativeAnchor>& type);

    Direction direction = Direction::BOTH;
    /// The object's own when not set.
    Ref<Anchor> anchor;
    Vec2 goalRelativeOffset;
    Vec2 goalPixelOffset;

protected:
    void onCreate() override;
    void apply(float progress) override;

private:
    Vec2 originalRelativeOffset;
    Vec2 originalPixelOffset;
};

} // namespace casino
