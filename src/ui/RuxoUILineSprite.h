#pragma once

#include "platform/base/EnumNames.h"
#include "platform/widgets/Sprite.h"

namespace platform {
struct WidgetGeometry;
} // namespace platform

namespace casino {

/// Draws a thick line through a list of points, with soft edges, in the colour of its sprite's middle.
class RuxoUILineSprite : public Sprite {
public:
    static void describe(Description<RuxoUILineSprite>& type);

    enum class CornerTypes { Point, Chamfered };

    /// In degrees, anticlockwise as seen from the tip of `n`.
    static float AngleSigned(Vec3 v1, Vec3 v2, Vec3 n);

    float Width() const { return m_width; }
    void setWidth(float width);

    /// Of the fringe on each side, and so at most half the width.
    float AaWidth() const { return m_aaWidth; }
    void setAaWidth(float width);

    const List<Vec2>& Points() const { return m_points; }
    void setPoints(List<Vec2> points);

    CornerTypes CornerType() const { return m_cornerType; }
    void setCornerType(CornerTypes type);

    void makePixelPerfect() override { transform()->setLocalScale(Vec3::one()); }

    void markChanged() override;
    void fill(WidgetGeometry& geometry) override;

private:
    /// A cut across the line, from its right border to its left.
    struct LineEdge {
        Vec2 AaBottom;
        Vec2 Bottom;
        Vec2 Top;
        Vec2 AaTop;
    };

    void buildEdges();

    /// A turn slants the cut into a mitre.
    void addEdge(Vec2 point, Vec2 direction, float turn);

    /// The pivots of the left column and the top row leave the points where they are.
    Vec2 pivotOffset() const;

    float m_width = 10;
    float m_aaWidth = 1;
    List<Vec2> m_points;
    CornerTypes m_cornerType = CornerTypes::Point;
    List<LineEdge> m_edges;
};

ENUM_NAMES(RuxoUILineSprite::CornerTypes, Point, Chamfered);

} // namespace casino
