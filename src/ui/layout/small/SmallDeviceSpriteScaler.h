#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace casino {

/// Scales its object on a small device. It applies once each time it is switched on.
class SmallDeviceSpriteScaler : public Component {
public:
    static void describe(Description<SmallDeviceSpriteScaler>& type);

    static constexpr float BASE_ASPECT_RATIO = 1.33f;
    static constexpr float GOAL_ASPECT_RATIO = 1.5f;

    float scaleX = 1;
    float scaleY = 1;
    /// These count only on screens narrower than 4:3.
    bool scaleWidthByAspectRatio = false;
    bool scaleHeightByAspectRatio = false;

protected:
    void onCreate() override;
    void update() override;

private:
    Vec3 originalScale = Vec3::one();
};

} // namespace casino
