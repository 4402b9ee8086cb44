#include "platform/text/GlyphSizer.h"

#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/UiCamera.h"

#include <cmath>

namespace platform {

namespace {

constexpr float coarseStepsPerDoubling = 2;
constexpr float tolerance = 0.001f;

float wholePixels(float length, float pixelsPerUnit)
{
    if (length == 0)
        return 0;
    return std::copysign(std::fmax(std::round(std::abs(length) * pixelsPerUnit), 1.0f), length) / pixelsPerUnit;
}

} // namespace

void GlyphSizer::measure(const SceneObject& object)
{
    const Ref<Camera> camera = UiCamera::cameraShowing(object);
    if (!camera)
        return;

    // The axes are taken long, or the rounding of screen points would show in their length.
    constexpr float reach = 64;
    const Transform& transform = *object.transform();
    const float length = camera->orthographic ? reach : 1;
    Vec3 points[] = {transform.position(), transform.toWorld({length, 0, 0}), transform.toWorld({0, length, 0})};
    camera->worldToScreenPoints(points);
    const Vec2 origin = points[0].xy();
    const Vec2 across = (points[1].xy() - origin) / length;
    const Vec2 up = (points[2].xy() - origin) / length;
    const Vec2 measured{across.length(), up.length()};
    const Vec2 offset = Vec2{std::round(origin.x), std::round(origin.y)} - origin;
    // Gathered again in the same frame, a text that has not moved is still scaling or at rest as it was.
    if (measuredFrame == Time::frameCount() && measured == pixelsPerUnit && offset == originOffset)
        return;

    const bool wasJustDrawn = measuredFrame >= 0 && Time::frameCount() - measuredFrame == 1;
    isScaling = wasJustDrawn && (measured - pixelsPerUnit).length() > tolerance * measured.length();
    const bool isUpright = std::abs(across.y) < tolerance * across.x && std::abs(up.x) < tolerance * up.y;
    snaps = isUpright && !isScaling;
    pixelsPerUnit = measured;
    originOffset = offset;
    measuredFrame = Time::frameCount();
}

float GlyphSizer::pixelSize(float size) const
{
    const float exact = size * std::fmax(pixelsPerUnit.x, pixelsPerUnit.y);
    if (!isScaling || exact <= 0)
        return exact;
    return std::exp2(std::ceil(std::log2(exact) * coarseStepsPerDoubling) / coarseStepsPerDoubling);
}

Vec2 GlyphSizer::snapped(Vec2 point) const
{
    if (!snaps)
        return point;
    // Rounding the origin and the point apart keeps the letters of a moving text from trembling against each other.
    return {(std::round(point.x * pixelsPerUnit.x) + originOffset.x) / pixelsPerUnit.x,
        (std::round(point.y * pixelsPerUnit.y) + originOffset.y) / pixelsPerUnit.y};
}

Vec2 GlyphSizer::snappedOffset(Vec2 offset) const
{
    return snaps ? Vec2{wholePixels(offset.x, pixelsPerUnit.x), wholePixels(offset.y, pixelsPerUnit.y)} : offset;
}

bool GlyphSizer::placesAlike(const GlyphSizer& other) const
{
    return pixelsPerUnit == other.pixelsPerUnit && originOffset == other.originOffset && isScaling == other.isScaling
        && snaps == other.snaps;
}

} // namespace platform
