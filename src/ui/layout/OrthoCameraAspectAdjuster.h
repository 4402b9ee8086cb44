#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace casino {

/// Shrinks all that hangs under a camera on screens narrower than 4:3. It applies once each time it is switched on.
class OrthoCameraAspectAdjuster : public Component {
public:
    static void describe(Description<OrthoCameraAspectAdjuster>& type);

    bool adjustX = true;
    bool adjustY = true;

    /// What the adjuster scales by on a screen of this aspect: below 1 only where it is narrower than 4:3.
    static float shrinkFor(float aspect) { return std::min(1.0f, aspect / BASE_ASPECT); }

protected:
    void onCreate() override { baseScale = transform()->localScale(); }
    void update() override;

private:
    static constexpr float BASE_ASPECT = 4.0f / 3;

    Vec3 baseScale = Vec3::one();
};

} // namespace casino
