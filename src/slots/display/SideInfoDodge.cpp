#include "slots/display/SideInfoDodge.h"

#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace casino {

namespace {

/// Kept between the moved tag and what it moves away from, in the units of the tag's parent.
constexpr float GAP_UNITS = 20;

bool overlapOnScreen(const Bounds& a, const Bounds& b)
{
    return a.min().x < b.max().x && a.max().x > b.min().x && a.min().y < b.max().y && a.max().y > b.min().y;
}

/// The middle of the stretch from `low` to `high`, if it is at least `length` long.
std::optional<float> middleOfRoom(float low, float high, float length)
{
    if (high - low < length)
        return std::nullopt;
    return (low + high) / 2;
}

} // namespace

void SideInfoDodge::keepClearOf(
    const Ref<SceneObject>& tag, const std::optional<Bounds>& cover, const std::optional<Bounds>& area, float rise)
{
    if (!tag)
        return;
    // Measured at its own place each time: the screen, the cover and that place itself (a second row of tags lowers
    // the first) may all have changed since.
    goHome(tag);
    const Vec3 lift(0, rise, 0);
    if (rise != 0)
        moveBy(tag, lift);
    const std::optional<Bounds> home = ThemedSidebarFit::screenRectOf(tag);
    if (!cover || !home || !overlapOnScreen(*cover, *home))
        return;
    const std::optional<float> pixelsPerUnit = ThemedSidebarFit::pixelsPerParentUnit(tag);
    if (!pixelsPerUnit || *pixelsPerUnit <= 0) {
        fold(tag);
        return;
    }
    const std::optional<Vec3> middle =
        area ? placeClearOf(*home, *cover, *area, GAP_UNITS * *pixelsPerUnit) : std::nullopt;
    if (!middle) {
        fold(tag);
        return;
    }
    const Vec3 offset = *middle - home->center;
    goHome(tag);
    moveBy(tag, lift + Vec3(offset.x, offset.y, 0) / *pixelsPerUnit);
}

std::optional<Vec3> SideInfoDodge::placeClearOf(
    const Bounds& tag, const Bounds& cover, const Bounds& area, float gapPixels) const
{
    // Beside the cover the tag keeps its height, and two rows stay side by side as they were.
    if (const std::optional<float> x = middleOfRoom(cover.max().x + gapPixels, area.max().x - gapPixels, tag.size.x))
        return Vec3(*x, tag.center.y, tag.center.z);
    // Below or above the cover the tag keeps half the gap from the room's own end, the rim's corner or its ornament,
    // which reads as an edge already; the whole gap from the cover, which it must not seem to hang from.
    const float edgeGapPixels = gapPixels / 2;
    const float low = way == Way::Down ? area.min().y + edgeGapPixels : cover.max().y + gapPixels;
    const float high = way == Way::Down ? cover.min().y - gapPixels : area.max().y - edgeGapPixels;
    if (const std::optional<float> y = middleOfRoom(low, high, tag.size.y))
        return Vec3(tag.center.x, *y, tag.center.z);
    return std::nullopt;
}

void SideInfoDodge::goHome(const Ref<SceneObject>& tag)
{
    tag->transform()->setLocalScale(Vec3::one());
    isFolded = false;
    if (!movedFrom)
        return;
    // The home is kept rather than worked back from the move, so that moving every frame does not creep; a move
    // made by someone else meanwhile is kept.
    const Vec3 movedSince = tag->transform()->localPosition() - movedTo;
    tag->transform()->setLocalPosition(*movedFrom + movedSince);
    movedFrom.reset();
}

void SideInfoDodge::fold(const Ref<SceneObject>& tag)
{
    tag->transform()->setLocalScale(Vec3(0, 0, 1));
    isFolded = true;
}

void SideInfoDodge::moveBy(const Ref<SceneObject>& tag, Vec3 units)
{
    const Vec3 home = tag->transform()->localPosition();
    movedFrom = home;
    movedTo = home + units;
    tag->transform()->setLocalPosition(movedTo);
}

} // namespace casino
