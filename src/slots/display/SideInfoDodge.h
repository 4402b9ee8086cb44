#pragma once

#include "core/Prelude.h"
#include "platform/math/Bounds.h"

namespace casino {

/// Keeps one of the spin panel's side tags in sight while something stands over it, as the tournament tab does on a
/// narrow screen: the tag moves into free room beside that, else above or below it, and folds away where no room
/// holds it.
class SideInfoDodge {
public:
    enum class Way { Down, Up };

    /// `way` is where the tag goes when there is no room beside the cover: the lower row down, the upper row up, so
    /// that two rows keep their order.
    explicit SideInfoDodge(Way way)
        : way(way)
    {
    }

    /// `area` is where the tag may stand: beside the reels, as high as their rim between the ornaments on its corners
    /// and within the spin panel's top edge and the top bar's bottom edge; without it a covered tag folds. The boxes
    /// are in pixels from the bottom left, as the camera shows them. `rise` lifts the tag's own place, in the units of
    /// its parent, as the tag across the reels was moved up or down, so that the two of a row stand level.
    void keepClearOf(const Ref<SceneObject>& tag, const std::optional<Bounds>& cover, const std::optional<Bounds>& area,
        float rise = 0);

    /// How far up the tag stands from its own place beside the reels, in the units of its parent; below 0 for down.
    float risen() const { return movedFrom ? movedTo.y - movedFrom->y : 0; }

    /// Whether the last call found no room for the tag and folded it away.
    bool folded() const { return isFolded; }

private:
    /// Where the tag's middle goes, in pixels, or none where no room beside the cover holds it.
    std::optional<Vec3> placeClearOf(const Bounds& tag, const Bounds& cover, const Bounds& area, float gapPixels) const;
    void goHome(const Ref<SceneObject>& tag);
    void fold(const Ref<SceneObject>& tag);
    /// From its own place, which is kept for the way home.
    void moveBy(const Ref<SceneObject>& tag, Vec3 units);

    Way way;
    /// The tag's own place while it stands moved, and where it was moved to, in the units of its parent.
    std::optional<Vec3> movedFrom;
    Vec3 movedTo;
    bool isFolded = false;
};

} // namespace casino
