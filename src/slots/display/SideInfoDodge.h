#pragma once

#include "core/Prelude.h"
#include "platform/math/Bounds.h"

#include <functional>

namespace casino {

/// Keeps one of the spin panel's side tags in sight while something stands over it, as the tournament tab does on a
/// narrow screen: the tag moves into free room beside that, else above or below it, else into a band that the caller
/// offers elsewhere, and folds away only where no room holds it.
class SideInfoDodge {
public:
    enum class Way { Down, Up };

    /// `way` is where the tag goes when there is no room beside the cover: the lower row down, the upper row up, so
    /// that two rows keep their order.
    explicit SideInfoDodge(Way way)
        : way(way)
    {
    }

    /// `area` is where the tag may stand: beside the reels, between the spin panel's top edge and the top bar's bottom
    /// edge; without it a covered tag folds. The boxes are in pixels from the bottom left, as the camera shows them.
    /// `rise` lifts the tag's own place, in the units of its parent, as the tag across the reels was moved up or down,
    /// so that the two of a row stand level. `band` is the last resort, such as the band above the reels, clear of the
    /// cover, asked for only when needed: the tag stands in its middle, smaller where the band needs it, but not so
    /// small that it no longer reads.
    void keepClearOf(const Ref<SceneObject>& tag, const std::optional<Bounds>& cover, const std::optional<Bounds>& area,
        float rise = 0, const std::function<std::optional<Bounds>()>& band = {});

    /// How far up the tag stands from its own place beside the reels, in the units of its parent; below 0 for down.
    /// In the band it has left their side, and its partner across the reels follows into a band of its own.
    float risen() const { return movedFrom && !isInBand ? movedTo.y - movedFrom->y : 0; }
    bool inBand() const { return isInBand; }
    /// How large the tag stands in the band against its size at home; 1 out of it.
    float scaleInBand() const { return isInBand ? bandScale : 1; }

    /// Follows the partner across the reels into a band of its own, such as the band on the title's other side, so
    /// that the two still read as a pair: in its middle, no larger than `largest`. Where the band does not hold the
    /// tag legibly, or there is none, the tag stays at its own place.
    void followIntoBand(const Ref<SceneObject>& tag, const std::optional<Bounds>& band, float largest);
    /// Whether the last call found no room for the tag and folded it away.
    bool folded() const { return isFolded; }

private:
    /// Where the tag's middle goes, in pixels, or none where no room beside the cover holds it.
    std::optional<Vec3> placeClearOf(const Bounds& tag, const Bounds& cover, const Bounds& area, float gapPixels) const;
    /// Whether the band holds the tag legibly; if so the tag stands in its middle.
    bool placeInBand(
        const Ref<SceneObject>& tag, const Bounds& home, const Bounds& band, float pixelsPerUnit, float largest = 1);
    void goHome(const Ref<SceneObject>& tag);
    void fold(const Ref<SceneObject>& tag);
    /// From its own place, which is kept for the way home.
    void moveBy(const Ref<SceneObject>& tag, Vec3 units);

    Way way;
    /// The tag's own place while it stands moved, and where it was moved to, in the units of its parent.
    std::optional<Vec3> movedFrom;
    Vec3 movedTo;
    bool isInBand = false;
    float bandScale = 1;
    bool isFolded = false;
};

} // namespace casino
