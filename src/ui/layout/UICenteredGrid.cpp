/*
 * Lays the object's children out in rows or columns, in the order the scene object lists them.
 * firstCell finds the starting point from the number of active children, and reposition steps from
 * there, to the right along x and downwards along y. This happens at start, on a direct call, and
 * in update once repositionNow is set.
 */
#include "ui/layout/UICenteredGrid.h"

#include "core/scene/CommonTransform.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(UICenteredGrid, RuxoCoroutineBehaviour);

void UICenteredGrid::describe(Description<UICenteredGrid>& type)
{
    type.method("reposition", &UICenteredGrid::reposition)
        .field("arrangement", &UICenteredGrid::arrangement)
        .field("maxPerLine", &UICenteredGrid::maxPerLine)
        .field("cellWidth", &UICenteredGrid::cellWidth)
        .field("cellHeight", &UICenteredGrid::cellHeight)
        .field("repositionNow", &UICenteredGrid::repositionNow)
        .field("hideInactive", &UICenteredGrid::hideInactive);
}

// Gives a negative, zero or positive result like std::string::compare, and zero only for identical
// names.
int UICenteredGrid::SortByName(const Ref<Transform>& a, const Ref<Transform>& b)
{
    const std::string& first = a->sceneObject()->name();
    const std::string& second = b->sceneObject()->name();
    const int order = toLower(first).compare(toLower(second));
    // Case only breaks a tie, with the small letter first.
    return order != 0 ? order : second.compare(first);
}

void UICenteredGrid::reposition()
{
    const Vec2 first = firstCell();
    int index = 0;
    for (const Ref<SceneObject>& child : sceneObject()->children()) {
        // A skipped child does not advance the index, so it leaves no gap.
        if (hideInactive && !child->isActiveSelf())
            continue;
        const int place = maxPerLine > 0 ? index % maxPerLine : index;
        const int line = maxPerLine > 0 ? index / maxPerLine : 0;
        const bool isHorizontal = arrangement == Arrangement::Horizontal;
        CommonTransform::setX(child->transform(), first.x + cellWidth * (isHorizontal ? place : line));
        CommonTransform::setY(child->transform(), first.y - cellHeight * (isHorizontal ? line : place));
        ++index;
    }
}

void UICenteredGrid::update()
{
    // The flag is cleared as it is read, so one request gives one layout.
    if (std::exchange(repositionNow, false))
        reposition();
}

Vec2 UICenteredGrid::firstCell() const
{
    const auto isActive = [](const Ref<SceneObject>& child) { return child->isActiveSelf(); };
    const int active = std::ranges::count_if(sceneObject()->children(), isActive);
    if (arrangement == Arrangement::Vertical)
        return {0, (active - 1) * cellHeight / 2};
    // Five active children with maxPerLine 3 make a first line of 3, which at a width of 200
    // starts at x -200. The later lines start at the same x, so a shorter last one is not centred
    // by itself.
    const int inFirstLine = maxPerLine > 0 ? std::min(active, maxPerLine) : active;
    return {-(inFirstLine - 1) * cellWidth / 2, 0};
}

} // namespace casino
