/*
 * Turns enabled TouchArea components into ray targets and answers which of them a ray or a screen
 * point meets, nearest first. Areas enter and leave one shared list as they are enabled and
 * disabled, and the ray query walks that list. The screen query turns its point into a camera ray,
 * runs the ray query, then drops what the camera does not draw. For each area the ray is carried
 * into the area's own space, where a box or a capsule test yields a distance that is still
 * measured along the world ray.
 */
#include "platform/input/TouchArea.h"

#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Hit tests run every frame, which is too often to search the scene for these.
List<Ref<TouchArea>> liveAreas;

/// The sibling indices from the root down, which sort as the scene tree is drawn.
std::vector<int> placeInTree(const TouchArea& area)
{
    // Built from the area upwards, so each index goes in at the front. A root has no parent to
    // count it, so its place among the scene roots is used. The third child of the first root
    // gives {0, 2}.
    std::vector<int> place;
    for (Ref<Transform> level = area.transform(); level; level = level->parent()) {
        const int index = level->parent() ? level->siblingIndex() : Scenes::roots().indexOf(level->sceneObject());
        place.insert(place.begin(), index);
    }
    return place;
}

/// The layers on which a press through the camera meets areas. The hidden layer is never touched.
int touchableLayers(const Camera& camera, int layerMask)
{
    // The hidden layer is cleared last, so neither a mask of ~0 nor the camera's own layers can
    // bring it back.
    return layerMask & (camera.cullingMask | camera.ownLayers) & ~(1 << SceneObject::hiddenLayer);
}

bool isInFront(const TouchHit& a, const TouchHit& b)
{
    // The tree is walked only on a tie. Vectors compare element by element and a longer one beats
    // its own prefix, so a child at {0, 2} comes before its parent at {0}.
    return a.distance != b.distance ? a.distance < b.distance : placeInTree(*a.area) > placeInTree(*b.area);
}

/// A ray in an area's own space. Its step is not of length 1, so that distances along it stay those of the world.
struct LocalRay {
    Vec3 origin;
    Vec3 step;
};

// Solves for the ray in the basis of the matrix's three axes instead of inverting the matrix,
// which would fail for a z scale of zero.
std::optional<LocalRay> toLocal(const Ray& ray, Mat4 toWorld)
{
    const Vec3 xAxis = toWorld.transformVector(Vec3::right());
    const Vec3 yAxis = toWorld.transformVector(Vec3::up());
    const Vec3 normal = cross(xAxis, yAxis);
    // A flat thing often has a z scale of zero, and can be touched all the same.
    Vec3 zAxis = toWorld.transformVector(Vec3::forward());
    if (zAxis == Vec3::zero())
        zAxis = normal;
    const float volume = dot(normal, zAxis);
    // Rejects zero, subnormal, infinite and NaN volumes before the division. An x or y scale of
    // zero ends here too, since the normal is then zero.
    if (!std::isnormal(volume))
        return std::nullopt;

    const auto inAxes = [&](Vec3 v) {
        return Vec3{dot(v, cross(yAxis, zAxis)), dot(v, cross(zAxis, xAxis)), dot(v, normal)} / volume;
    };
    // Only the origin takes the translation off. Under an x scale of 2, a world direction of (1,
    // 0, 0) becomes a step of 0.5, so the same distance reaches the same point in both spaces.
    return LocalRay{inAxes(ray.origin - toWorld.transformPoint({})), inAxes(ray.direction)};
}

std::optional<float> distanceToBox(const LocalRay& ray, Vec3 size)
{
    // Narrows the stretch of ray that lies inside all three pairs of faces. Starting at 0 cuts off
    // what is behind the origin and gives 0 for a ray that starts inside.
    float entry = 0;
    float exit = INFINITY;
    for (float Vec3::* axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        const float half = std::abs(size.*axis) / 2;
        const float start = ray.origin.*axis;
        const float step = ray.step.*axis;
        if (step != 0) {
            // With half 1, start -5 and step 1 the sides are 4 and 6; a negative step swaps them,
            // hence the minmax. The braces matter: the list form returns values, while the
            // two-argument form would return references to dead temporaries.
            const auto [nearSide, farSide] = std::minmax({(-half - start) / step, (half - start) / step});
            entry = std::max(entry, nearSide);
            exit = std::min(exit, farSide);
        } else if (std::abs(start) > half) {
            return std::nullopt;
        }
    }
    // Equality must count as a hit, because a flat box has its entry and exit at the same
    // distance.
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Vec3 across(Vec3 vector, Vec3 direction)
{
    return vector - direction * (dot(vector, direction) / direction.lengthSquared());
}

/// Tests the ball about the point of the spine that the ray passes closest. A sphere is a capsule with no spine.
std::optional<float> distanceToCapsule(const LocalRay& ray, Vec3 halfSpine, float radius)
{
    const Vec3 spineAcross = across(halfSpine, ray.step);
    // A sphere, or a ray parallel to the spine, leaves nothing to divide by, so the ball at the
    // middle is used.
    const float along = spineAcross == Vec3::zero() ? 0 : dot(ray.origin, spineAcross) / spineAcross.lengthSquared();
    const Vec3 toBall = halfSpine * clampTo(along, -1.0f, 1.0f) - ray.origin;

    // The squared radius less the squared miss distance. Radius 0.5 missed by 0.3 leaves 0.16, a
    // half chord of 0.4; with a unit step and the middle at 5, the hit is at 4.6.
    const float depthSquared = radius * radius - across(toBall, ray.step).lengthSquared();
    if (depthSquared < 0)
        return std::nullopt;
    const float middle = dot(toBall, ray.step) / ray.step.lengthSquared();
    const float halfChord = std::sqrt(depthSquared) / ray.step.length();
    return middle + halfChord < 0 ? std::nullopt : std::optional(std::max(middle - halfChord, 0.0f));
}

} // namespace

REGISTER_COMPONENT(TouchArea, Component);

void TouchArea::describe(Description<TouchArea>& type)
{
    type.field("shape", &TouchArea::shape)
        .field("center", &TouchArea::center)
        .field("size", &TouchArea::size)
        .field("radius", &TouchArea::radius)
        .field("height", &TouchArea::height)
        .field("direction", &TouchArea::direction);
}

void TouchArea::onEnable()
{
    liveAreas.push_back(this);
}

void TouchArea::onDisable()
{
    liveAreas.remove(this);
}

List<TouchHit> TouchArea::hitsAlong(const Ray& ray, int layerMask, float maxDistance)
{
    List<TouchHit> hits;
    for (const Ref<TouchArea>& area : liveAreas) {
        if (!LayerMask(layerMask).contains(area->sceneObject()->layer()))
            continue;
        const std::optional<float> distance = area->distanceAlong(ray);
        if (distance && *distance <= maxDistance)
            hits.push_back({area, ray.pointAt(*distance), *distance});
    }
    std::ranges::sort(hits, isInFront);
    return hits;
}

List<TouchHit> TouchArea::hitsAt(const Camera& camera, Vec2 screenPoint, int layerMask)
{
    if (!camera.pixelRect().contains(screenPoint))
        return {};
    List<TouchHit> hits = hitsAlong(camera.screenPointToRay(screenPoint), touchableLayers(camera, layerMask),
        camera.farClipPlane - camera.nearDistance());
    // Sharing a layer with the camera is not enough to be drawn by it, so each hit is asked for
    // separately.
    std::erase_if(hits, [&](const TouchHit& hit) { return !camera.draws(*hit.area->sceneObject()); });
    return hits;
}

bool TouchArea::isTouchableThrough(const Camera& camera, int layerMask) const
{
    return LayerMask(touchableLayers(camera, layerMask)).contains(sceneObject()->layer())
        && camera.draws(*sceneObject());
}

std::optional<float> TouchArea::distanceAlong(const Ray& ray) const
{
    std::optional<LocalRay> local = toLocal(ray, transform()->localToWorld());
    if (!local)
        return std::nullopt;
    // The shape tests assume a shape centred on zero. The step is a direction and needs no shift.
    local->origin -= center;
    return shape == Shape::Box ? distanceToBox(*local, size) : distanceToCapsule(*local, halfSpine(), radius);
}

Vec3 TouchArea::worldCenter() const
{
    return transform()->toWorld(center);
}

Bounds TouchArea::bounds() const
{
    // A capsule of height 3 and radius 0.5 along y has a half spine of (0, 1, 0), which gives a
    // size of (1, 3, 1).
    const Vec3 localSize = shape == Shape::Box ? size : 2 * (halfSpine() + Vec3::one() * radius);
    return transformBounds(transform()->localToWorld(), {center, localSize});
}

Vec3 TouchArea::halfSpine() const
{
    if (shape != Shape::Capsule)
        return {};
    const Vec3 axis = direction == 0 ? Vec3::right() : (direction == 1 ? Vec3::up() : Vec3::forward());
    // A height below twice the radius would make this negative; at 0 the capsule acts as a sphere.
    return axis * std::max(height / 2 - radius, 0.0f);
}

} // namespace platform
