/*
 * Maps points between world, viewport and screen, and settles which camera draws an object. World
 * to screen runs through worldToView, viewToViewportPoint and viewportToScreenPoint;
 * screenToWorldPoint goes back through screenToViewportPoint and viewportToWorldPoint. Both
 * directions rest on pixelRect for the rectangle and halfHeightAt for the size of the view, and
 * these two share out the correction for narrow screens. The choice of camera rests on
 * enabledCameras, which onEnable and onDisable keep in the order of enabling.
 */
#include "platform/render/Camera.h"

#include "platform/math/Scalar.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {

namespace {

// At distance 0 a perspective view has no height and all its points fall together, so the near
// plane is held this far in front.
constexpr float nearestPerspectivePlane = 0.01f;

List<Ref<Camera>> enabledCameras;

// Counts the changes to that list, which are what the arrangement of the cameras starts from.
uint64_t enablings = 0;

// A zero whole gives 0 instead of infinity or NaN: a point at a perspective camera's own distance
// 0 thus lands in the middle of the viewport.
float ratio(float part, float whole)
{
    return whole == 0 ? 0 : part / whole;
}

} // namespace

REGISTER_COMPONENT(Camera, Component);

void Camera::describe(Description<Camera>& type)
{
    type.field("orthographic", &Camera::orthographic)
        .field("size", &Camera::orthographicSize)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("near", &Camera::nearClipPlane)
        .field("far", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("layers", &Camera::cullingMask)
        .field("ownLayers", &Camera::ownLayers)
        .field("viewport", &Camera::viewport)
        .field("keptWidthAspect", &Camera::keptWidthAspect)
        .field("background", &Camera::backgroundColor)
        .field("main", &Camera::isMain);
}

void Camera::onEnable()
{
    enabledCameras.push_back(this);
    ++enablings;
}

void Camera::onDisable()
{
    enabledCameras.remove(this);
    ++enablings;
}

uint64_t Camera::arrangement()
{
    // Depth and layers are plain fields that anyone may set, so they are read each time. The mix spreads every bit,
    // so that two arrangements giving the same number is not to be expected.
    const auto mix = [](uint64_t key, uint64_t value) {
        // A product carries changes towards the high bits only; the shift below, which binds
        // tighter than the xor, brings them back down. As each step starts from the last key,
        // swapping the depths of two cameras also changes the result.
        key = (key ^ value) * 0x9e3779b97f4a7c15;
        return key ^ key >> 29;
    };
    // Starting from the count makes a camera that is switched off and on again change the number,
    // though the same fields are read.
    uint64_t key = enablings;
    for (const Ref<Camera>& handle : enabledCameras) {
        if (const Camera* camera = handle.get()) {
            key = mix(key, std::bit_cast<uint32_t>(camera->depth));
            key = mix(key, static_cast<uint32_t>(camera->cullingMask.bits));
            key = mix(key, static_cast<uint32_t>(camera->ownLayers.bits));
        }
    }
    return key;
}

List<Ref<Camera>> Camera::all()
{
    // Cameras that are gone leave null entries. They are removed here, so callers such as
    // allByDepth and main can use the handles without a test.
    std::erase(enabledCameras, nullptr);
    return enabledCameras;
}

List<Ref<Camera>> Camera::allByDepth()
{
    const auto depthOf = [](const Ref<Camera>& camera) { return camera->depth; };
    List<Ref<Camera>> cameras;
    // upper_bound inserts behind equal depths, so these stay in the order of enabling: A at 1, B
    // at 0 and C at 1 come out as B, A, C.
    for (const Ref<Camera>& camera : all())
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, depthOf), camera);
    return cameras;
}

Ref<Camera> Camera::main()
{
    const List<Ref<Camera>> cameras = all();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->isMain)
            return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

Ref<Camera> Camera::ownerOf(const SceneObject& object)
{
    // Asked for every text and every drawn object of every frame, so the list is walked in place rather than copied.
    const Ref<Camera>* nearest = nullptr;
    const Transform& transform = *object.transform();
    for (const Ref<Camera>& handle : enabledCameras) {
        const Camera* camera = handle.get();
        if (!camera || !camera->ownLayers.contains(object.layer()) || !transform.isWithin(camera->transform()))
            continue;
        // All candidates are above the same object and so lie on one line of ancestors. One that
        // is within the nearest so far is closer to the object, whatever the order of enabling.
        if (!nearest || camera->transform()->isWithin((*nearest)->transform()))
            nearest = &handle;
    }
    return nearest ? *nearest : nullptr;
}

bool Camera::draws(const SceneObject& object) const
{
    const Ref<Camera> owner = ownerOf(object);
    // An owner outranks the masks: it draws the object even if its own cullingMask lacks the
    // layer, and other cameras skip it even if theirs has it.
    return owner ? owner.get() == this : shows(object.layer());
}

namespace {

// Decides which correction a narrow screen gets. A whole-height camera sees taller in
// halfHeightAt, any other has its rectangle shrunk in pixelRect; doing both would apply the factor
// twice.
bool isWholeHeight(const Rect& viewport)
{
    return viewport.y <= 0 && viewport.y + viewport.height >= 1;
}

} // namespace

float Camera::narrowScreenFactor() const
{
    const auto [width, height] = Screen::size();
    if (keptWidthAspect <= 0 || width <= 0 || height <= 0)
        return 1;
    // With keptWidthAspect 1.5, a screen of 1000 by 1000 gives 1.5. One of 2000 by 1000 gives
    // 0.75, which is raised to 1, so wide screens change nothing.
    return std::max(1.0f, keptWidthAspect * static_cast<float>(height) / static_cast<float>(width));
}

Rect Camera::pixelRect() const
{
    const auto [width, height] = Screen::size();
    Rect shown = viewport;
    if (const float factor = narrowScreenFactor(); factor > 1 && !isWholeHeight(viewport)) {
        // With factor 2, a band from 0.7 to 1 becomes one from 0.6 to 0.75. Measuring from 0.5
        // keeps bands that touched touching.
        shown.y = 0.5f + (viewport.y - 0.5f) / factor;
        shown.height = viewport.height / factor;
    }
    return {shown.x * width, shown.y * height, shown.width * width, shown.height * height};
}

void Camera::setPixelRect(Rect pixels)
{
    const auto [width, height] = Screen::size();
    viewport = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    // Stores the band as pixelRect expects it, before shrinking: with factor 2, pixels that make
    // up 0.6 to 0.75 of the screen are kept as y 0.7 and height 0.3.
    if (const float factor = narrowScreenFactor(); factor > 1 && !isWholeHeight(viewport)) {
        viewport.y = 0.5f + (viewport.y - 0.5f) * factor;
        viewport.height *= factor;
    }
}

float Camera::aspect() const
{
    return ratio(pixelWidth(), pixelHeight());
}

Mat4 Camera::worldToView() const
{
    const Quat unturn = transform()->rotation().inverse();
    // Undoes the turn and the move: turning back (point - position) equals the turned point plus
    // the turned -position, which is the translation passed here.
    return Mat4::compose(unturn * -transform()->position(), unturn, Vec3::one());
}

float Camera::halfHeightAt(float distance) const
{
    // At 60 degrees and distance 10 this is 10 * tan(30°), about 5.77; an orthographic camera
    // ignores the distance. On a square screen with keptWidthAspect 1.5, a size of 5 then becomes
    // 7.5, and the half width is 7.5 as well, just what 5 gives at aspect 1.5.
    const float made = orthographic ? orthographicSize : distance * std::tan(fieldOfView * radiansPerDegree / 2);
    return isWholeHeight(viewport) ? made * narrowScreenFactor() : made;
}

float Camera::nearDistance() const
{
    return orthographic ? nearClipPlane : std::max(nearClipPlane, nearestPerspectivePlane);
}

Vec3 Camera::worldToViewportPoint(Vec3 point) const
{
    return viewToViewportPoint(worldToView().transformPoint(point));
}

Vec3 Camera::viewToViewportPoint(Vec3 view) const
{
    // Behind a perspective camera the height is negative and the point comes out mirrored, so
    // callers have to look at z to tell it from one in front.
    const float height = 2 * halfHeightAt(view.z);
    return {0.5f + ratio(view.x, height * aspect()), 0.5f + ratio(view.y, height), view.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 point) const
{
    // The exact reverse of viewToViewportPoint for the same z, so the point's z must be the wanted
    // distance from the camera.
    const float height = 2 * halfHeightAt(point.z);
    const Vec3 view{(point.x - 0.5f) * height * aspect(), (point.y - 0.5f) * height, point.z};
    return transform()->position() + transform()->rotation() * view;
}

Vec3 Camera::screenToViewportPoint(Vec3 point) const
{
    const Rect pixels = pixelRect();
    return {ratio(point.x - pixels.x, pixels.width), ratio(point.y - pixels.y, pixels.height), point.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 point) const
{
    const Rect pixels = pixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const
{
    return viewportToScreenPoint(worldToViewportPoint(point));
}

void Camera::worldToScreenPoints(std::span<Vec3> points) const
{
    // Working out the matrix once saves an inverse rotation per point.
    const Mat4 toView = worldToView();
    for (Vec3& point : points)
        point = viewportToScreenPoint(viewToViewportPoint(toView.transformPoint(point)));
}

Vec3 Camera::screenToWorldPoint(Vec3 point) const
{
    return viewportToWorldPoint(screenToViewportPoint(point));
}

Ray Camera::screenPointToRay(Vec2 point) const
{
    const Vec3 origin = screenToWorldPoint(Vec3::from(point, nearDistance()));
    if (orthographic)
        return {origin, transform()->forward()};
    // Perspective rays fan out from the camera's position. Any distance in front gives the same
    // direction; at 1 the difference is not as tiny as it may be on the near plane.
    return {origin, (screenToWorldPoint(Vec3::from(point, 1)) - transform()->position()).normalized()};
}

} // namespace platform
