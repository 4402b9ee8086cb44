#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class Sprite;
class TouchArea;
} // namespace platform

namespace casino {

/// Keeps a touch area the size of a sprite.
class UISpriteBoxColliderStretcher : public Component {
public:
    static void describe(Description<UISpriteBoxColliderStretcher>& type);

protected:
    void update() override;

private:
    Ref<Sprite> sprite;
    Ref<TouchArea> collider;
    Vec2 lastSize;
};

} // namespace casino
