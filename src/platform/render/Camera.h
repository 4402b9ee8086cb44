#pragma once

#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Rect.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <span>

namespace platform {

/// Shows the layers of its mask in a rectangle of the screen, looking along its object's z axis. Cameras are drawn in
/// order of depth, each over those before it.
///
/// A screen point is in pixels and a viewport point in fractions of the viewport, both from the bottom left. Their z is
/// the distance in front of the camera, in world units.
class Camera : public Component {
public:
    static void describe(Description<Camera>& type);

    /// The enabled cameras of active objects, in the order in which they were enabled.
    static List<Ref<Camera>> all();
    static List<Ref<Camera>> allByDepth();
    /// The first that is marked as main, or else the first.
    static Ref<Camera> main();

    bool shows(int layer) const { return layer != SceneObject::hiddenLayer && cullingMask.contains(layer); }
    /// The nearest camera above the object that has the object's layer among its `ownLayers`, if any.
    static Ref<Camera> ownerOf(const SceneObject& object);
    /// Whether this is the object's owner, or the object has none and is on a layer of the mask.
    bool draws(const SceneObject& object) const;

    /// Changes whenever a camera is enabled or disabled or takes another depth or layers: whenever the camera that
    /// draws an object may change although the object keeps its layer and its place in the tree.
    static uint64_t arrangement();

    /// What the mapping between viewport and world depends on besides the camera's transform.
    struct Lens {
        Rect pixels;
        bool orthographic = true;
        float orthographicSize = 0;
        float fieldOfView = 0;

        bool operator==(const Lens&) const = default;
    };
    Lens lens() const { return {pixelRect(), orthographic, orthographicSize, fieldOfView}; }

    /// The viewport in pixels. It may reach beyond the screen.
    Rect pixelRect() const;
    void setPixelRect(Rect pixels);
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    Vec3 worldToScreenPoint(Vec3 point) const;
    /// The same for several points in place, placing the camera once for all of them.
    void worldToScreenPoints(std::span<Vec3> points) const;
    Vec3 screenToWorldPoint(Vec3 point) const;
    Vec3 worldToViewportPoint(Vec3 point) const;
    Vec3 viewportToWorldPoint(Vec3 point) const;
    Vec3 screenToViewportPoint(Vec3 point) const;
    Vec3 viewportToScreenPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray screenPointToRay(Vec2 point) const;

    /// Into the camera's own space. Its object's scale plays no part.
    Mat4 worldToView() const;
    /// Half the height of what is seen at a distance.
    float halfHeightAt(float distance) const;
    /// How many times taller than it was made for the camera sees on this screen: above 1 only where a camera that
    /// keeps its width stands on a screen narrower than `keptWidthAspect`.
    float narrowScreenFactor() const;
    /// The near plane, which for a perspective camera is always in front of it.
    float nearDistance() const;

    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// From bottom to top, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = -1000;
    float farClipPlane = 1000;
    float depth = 0;
    LayerMask cullingMask = ~0;
    /// What lies under this camera on these layers is seen by it, and by no other.
    LayerMask ownLayers;
    /// In fractions of the screen.
    Rect viewport{0, 0, 1, 1};
    /// On a screen narrower than this aspect (width over height) the camera shows all that it shows across at this
    /// aspect, and more above and below: seeing the screen's whole height, it sees taller, and a viewport of a band of
    /// the screen shrinks about the screen's middle, so that cameras that draw one picture together keep it whole.
    /// The viewport and the size stay as they were set; 0 keeps the camera as they say on every screen.
    float keptWidthAspect = 0;
    /// Fills the viewport first, unless it is clear.
    Color backgroundColor = Color::clear();
    bool isMain = false;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vec3 viewToViewportPoint(Vec3 view) const;
};

} // namespace platform
