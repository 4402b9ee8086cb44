#pragma once

#include "ui/layout/AspectRatioAdapter.h"

namespace casino {

/// Moves its object with the aspect ratio.
class AspectRatioPositioner : public AspectRatioAdapter {
public:
    static void describe(Description<AspectRatioPositioner>& type);

    Vec2 goalPosition;

protected:
    void onCreate() override { originalPosition = transform()->localPosition(); }
    void apply(float progress) override;

private:
    Vec3 originalPosition;
};

} // namespace casino
