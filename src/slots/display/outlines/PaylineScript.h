#pragma once

#include "slots/display/outlines/OutcomeDisplayScript.h"

#include "platform/math/Color.h"

namespace platform {
class MeshRenderer;
} // namespace platform

namespace casino {

class ReelGame;

/// One line win over the reels: a stroke from edge to edge that is broken by a frame around each winning cell, and
/// beside it the unbroken stroke alone, for the cascade.
class PaylineScript : public OutcomeDisplayScript {
public:
    static void describe(Description<PaylineScript>& type);

    static constexpr bool LEFT = false;
    static constexpr bool RIGHT = true;

    /// A position is the line's row on a reel, from the bottom. For each boxed reel, "over" counts the further cells of
    /// a tall symbol below the winning cell, and "under" those above it.
    void init(const List<int>& positions, const List<int>& boxedReels, const List<int>& boxedReelOverCells,
        const List<int>& boxedReelUnderCells, Color color, const Ref<ReelGame>& gameInstance, int index, int reelLayer);
    bool wasDestroyed() const { return _wasDestroyed; }

    void setColor(Color value) override;
    float lineOnlyAlpha() const { return _lineOnlyAlpha; }
    void setLineOnlyAlpha(float value);
    void updateColors() override;

    /// With no seconds the stroke stays until it is hidden. The number of lines in the cascade picks the sound.
    Routine showLineOnly(float seconds, float delay, bool playSound, int totalLines);
    Routine hideLineOnly();

    bool isReelBoxed(int reelIndex) const { return _boxedReels.contains(reelIndex); }
    Vec2 getBoxedScale(int reelIndex) const;
    Vec2 getBoxedCenterOffset(int reelIndex) const;

    using OutcomeDisplayScript::getReelCenterPosition;
    virtual Vec3 getReelCenterPosition(const Reels& reelArray, int reelIndex) const;
    /// Where the line meets the reel's frame on that side.
    virtual Vec3 getReelLinePosition(const Reels& reelArray, int reelIndex, bool leftRight) const;
    /// Where the segment from a frame's centre towards the end leaves the frame.
    Vec2 rectIntersectPoint(float rectX, float rectY, float endX, float endY, int cellsAbove, int cellsBelow) const;

    Ref<MeshRenderer> lineOnlyMeshFilter;

protected:
    void combineMeshes() override;
    /// Through the centre of each reel, and on past the outer ones by the overhang.
    void traceLineOnly(const Reels& reelArray, int reelCount, float overhang);
    Vec2 centerOf(int reel) const { return lineOnlyPoints[reel + 1]; }
    void addStroke(List<Vec2> points);

    List<Vec2> lineOnlyPoints;

private:
    void addFramesAndStrokes(const Reels& reelArray);

    List<int> _positions;
    List<int> _boxedReels;
    List<int> _boxedReelOverCells;
    List<int> _boxedReelUnderCells;
    int layer = -1;
    float _halfWidth = 0;
    float _halfHeight = 0;
    bool _wasDestroyed = false;
    Color _lineOnlyColor = Color::yellow();
    float _lineOnlyAlpha = 1;
};

} // namespace casino
