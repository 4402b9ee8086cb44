#pragma once

#include "platform/render/Renderer.h"

namespace platform {

/// Draws a ribbon through a list of points, flat in the x-y plane, with its width and colour blended from end to end.
class LineRenderer : public Renderer {
public:
    static void describe(Description<LineRenderer>& type);

    void setColors(Color start, Color end);
    void setWidth(float start, float end);

    Bounds bounds() const override;
    void draw(DrawList& list) override;

    List<Vec3> positions;
    bool useWorldSpace = true;
    /// In world units.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

private:
    List<Vec3> worldPositions() const;
};

} // namespace platform
