#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace casino {

/// Shrinks all that hangs under a camera on screens narrower than 4:3. It applies once each time it is switched on.
class OrthoCameraAspectAdjuster : public Component {
public:
    static void describe(Description<OrthoCameraAspectAdjuster>& type);

    bool adjustX = true;
    bool adjustY = true;

protected:
    void onCreate() override { baseScale = transform()->localScale(); }
    void update() override;

private:
    static constexpr float BASE_ASPECT = 4.0f / 3;

    Vec3 baseScale = Vec3::one();
};

} // namespace casino
