/*
 * Collects a widget's quads and hands them to the draw list in as few batches as their order
 * allows. Vertices, textures and looks are parallel lists, with one texture and one look for every
 * four vertices. addQuad() and clear() change all three together, which submit() relies on.
 */
#include "platform/widgets/WidgetGeometry.h"

#include <algorithm>

namespace platform {

WidgetGeometry::Quad WidgetGeometry::rectangle(Rect area, Rect uvArea, Color color)
{
    return rectangle({area.xMin(), area.yMin()}, {area.xMax(), area.yMax()}, uvArea, color);
}

WidgetGeometry::Quad WidgetGeometry::rectangle(Vec2 min, Vec2 max, Rect uvArea, Color color)
{
    // The corners run clockwise from the top left.
    return {{
        {{min.x, max.y}, {uvArea.xMin(), uvArea.yMax()}, color},
        {{max.x, max.y}, {uvArea.xMax(), uvArea.yMax()}, color},
        {{max.x, min.y}, {uvArea.xMax(), uvArea.yMin()}, color},
        {{min.x, min.y}, {uvArea.xMin(), uvArea.yMin()}, color},
    }};
}

WidgetGeometry::Quad WidgetGeometry::quad(int index) const
{
    Quad corners;
    // Quad 2, for example, takes vertices 8 to 11.
    std::copy_n(&vertices[index * cornerCount], cornerCount, corners.begin());
    return corners;
}

void WidgetGeometry::addQuad(const Quad& corners, Shared<Texture> texture, FieldLook look)
{
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    textures.push_back(std::move(texture));
    looks.push_back(look);
}

void WidgetGeometry::clear()
{
    vertices.clear();
    textures.clear();
    looks.clear();
}

void WidgetGeometry::submit(DrawList& list, DrawStyle style) const
{
    const std::span<const Vertex> all(vertices);
    for (int first = 0, end = 0; first < quadCount(); first = end) {
        style.texture = textures[first];
        style.field = looks[first];
        // Only neighbours are joined, which keeps the order of drawing: textures A, A, B, A make
        // three batches.
        while (end < quadCount() && textures[end] == style.texture && looks[end] == style.field)
            ++end;
        list.addQuads(style, all.subspan(first * cornerCount, (end - first) * cornerCount));
    }
}

} // namespace platform
