#pragma once

#include "ui/layout/AspectRatioAdapter.h"

namespace casino {

/// Scales its object with the aspect ratio.
class AspectRatioScaler : public AspectRatioAdapter {
public:
    static void describe(Description<AspectRatioScaler>& type);

    Vec2 goalScale;

protected:
    void onCreate() override { originalScale = transform()->localScale(); }
    void apply(float progress) override;

private:
    Vec3 originalScale;
};

} // namespace casino
