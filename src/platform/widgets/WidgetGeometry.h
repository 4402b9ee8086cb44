#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

#include <array>

namespace platform {

/// The quads of one widget in its own space, in the order in which they are drawn.
struct WidgetGeometry {
    static constexpr int cornerCount = 4;
    /// In order around the quad; upright ones start at the top left and go clockwise.
    using Quad = std::array<Vertex, cornerCount>;

    List<Vertex> vertices;
    /// One for each quad. An empty one leaves the choice to the widget's material.
    List<Shared<Texture>> textures;
    /// One for each quad: how its texture is drawn, if it holds a distance field.
    List<FieldLook> looks;

    static Quad rectangle(Rect area, Rect uvArea, Color color);
    /// The same between two opposite corners, which the quad keeps exactly as given.
    static Quad rectangle(Vec2 min, Vec2 max, Rect uvArea, Color color);

    int quadCount() const { return textures.count(); }
    Quad quad(int index) const;
    void addQuad(const Quad& corners, Shared<Texture> texture, FieldLook look = {});
    void clear();
    void submit(DrawList& list, DrawStyle style) const;
};

} // namespace platform
