#pragma once

#include "platform/base/EnumNames.h"
#include "platform/math/Bounds.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera;
class TouchArea;

/// Where a ray meets a touch area.
struct TouchHit {
    Ref<TouchArea> area;
    Vec3 point;
    float distance = 0;
};

/// The shape in which an object can be touched, in its own space. It counts while it is enabled and its object active.
class TouchArea : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    static void describe(Description<TouchArea>& type);

    /// The areas on the mask's layers that the ray meets, nearest first. Of two equally near, the one later in the
    /// scene tree comes first, as it is drawn on top.
    static List<TouchHit> hitsAlong(const Ray& ray, int layerMask = ~0, float maxDistance = 1e30f);
    /// Those under a screen point on the layers that both the camera and the mask have; none outside its viewport.
    static List<TouchHit> hitsAt(const Camera& camera, Vec2 screenPoint, int layerMask = ~0);

    /// Whether a press through the camera, on the layers of the mask, could meet it anywhere at all.
    bool isTouchableThrough(const Camera& camera, int layerMask) const;
    /// How far along the ray it is met.
    std::optional<float> distanceAlong(const Ray& ray) const;
    Vec3 worldCenter() const;
    /// In world space.
    Bounds bounds() const;

    Shape shape = Shape::Box;
    Vec3 center;
    /// Of a box, which may be flat.
    Vec3 size{1, 1, 0};
    /// Of a sphere or a capsule.
    float radius = 0.5f;
    /// Of a capsule: its length from tip to tip, and its axis (0 for x, 1 for y, 2 for z).
    float height = 1;
    int direction = 1;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vec3 halfSpine() const;
};

ENUM_NAMES(TouchArea::Shape, Box, Sphere, Capsule);

} // namespace platform
