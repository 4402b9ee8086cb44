/*
 * Places the children by writing their local positions in up to three passes: by index, then
 * centred as a whole, then centred line by line. Each pass starts from the positions that the one
 * before it wrote, so their order matters. A child that is added or removed later moves nothing
 * until reposition is called or repositionNow is set.
 */
#include "platform/widgets/layout/Grid.h"

#include "platform/math/Bounds.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace platform {

REGISTER_COMPONENT(Grid, casino::RuxoCoroutineBehaviour);

void Grid::describe(Description<Grid>& type)
{
    type.field("arrangement", &Grid::arrangement)
        .field("maxPerLine", &Grid::maxPerLine)
        .field("cellWidth", &Grid::cellWidth)
        .field("cellHeight", &Grid::cellHeight)
        .field("sorted", &Grid::sorted)
        .field("hideInactive", &Grid::hideInactive)
        .field("centered", &Grid::centered)
        .field("centersEachLine", &Grid::centersEachLine)
        .field("repositionNow", &Grid::repositionNow)
        .method("reposition", &Grid::reposition);
}

void Grid::update()
{
    if (repositionNow)
        reposition();
}

void Grid::reposition()
{
    // A direct call also uses up a waiting request, which saves a second layout in the next
    // update.
    repositionNow = false;
    List<Ref<SceneObject>> cells = sceneObject()->children();
    // Inactive children keep their old positions and leave no gap.
    if (hideInactive)
        std::erase_if(cells, [](const Ref<SceneObject>& cell) { return !cell->isActiveSelf(); });
    // Stable, so children with equal names keep the order of the tree.
    if (sorted)
        std::ranges::stable_sort(cells, {}, [](const Ref<SceneObject>& cell) { return cell->name(); });

    for (int i = 0; i < cells.count(); ++i) {
        // With 3 per line, index 5 gives column 2 and row 1. Vertical swaps them to column 1 and
        // row 2, so the lines run downwards.
        int column = maxPerLine > 0 ? i % maxPerLine : i;
        int row = maxPerLine > 0 ? i / maxPerLine : 0;
        if (arrangement == Arrangement::Vertical)
            std::swap(column, row);
        const Ref<Transform>& cell = cells[i]->transform();
        cell->setLocalPosition({column * cellWidth, -row * cellHeight, cell->localPosition().z});
    }
    if (centered && !cells.empty()) {
        Bounds places;
        // Three cells at 0, 200 and 400 have their centre at 200 and move to -200, 0 and 200. With
        // z at 0 the centre has no depth, and the subtraction leaves each child's own.
        for (const Ref<SceneObject>& cell : cells)
            places.include(cell->transform()->localPosition().withZ(0));
        for (const Ref<SceneObject>& cell : cells)
            cell->transform()->setLocalPosition(cell->transform()->localPosition() - places.center);
    }
    if (centered && centersEachLine && maxPerLine > 0) {
        const bool across = arrangement == Arrangement::Horizontal;
        for (int first = 0; first < cells.count(); first += maxPerLine) {
            const int last = std::min<int>(first + maxPerLine, cells.count()) - 1;
            const Vec3 start = cells[first]->transform()->localPosition();
            const Vec3 end = cells[last]->transform()->localPosition();
            // In a grid 3 wide, a last line of two stands at -200 and 0 after the pass above. Its
            // middle is -100, so the two move to -100 and 100.
            const float middle = across ? (start.x + end.x) / 2 : (start.y + end.y) / 2;
            for (int i = first; i <= last; ++i) {
                const Ref<Transform>& cell = cells[i]->transform();
                const Vec3 place = cell->localPosition();
                cell->setLocalPosition(across ? place.withX(place.x - middle) : place.withY(place.y - middle));
            }
        }
    }
}

} // namespace platform
