#pragma once

#include "platform/base/List.h"
#include "platform/math/Bounds.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {
class TouchArea;
} // namespace platform

namespace casino {

class NarrowScreenForm;

/// Keeps a badge that stands at the right of a machine's reels off them and their frame. Where its place would reach
/// over the frame, it moves right until it stands a gap clear of it, made as much smaller as the room left to the
/// screen's edge needs. Where that would print its caption too small to read, as on a 4:3 screen, the badge takes its
/// compact form (its `NarrowScreenForm`s, held narrow) in the band between the top bar and the reels, right of the
/// machine's title, if it reads larger there.
class ReelSideFit : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ReelSideFit>& type);

    /// The gap kept to the frame and to the screen's edge, in the units of the parent.
    float gap = 10;
    /// How tall the caption's letters must show, in pixels, for the badge to stay beside the reels.
    float readablePixels = 10;
    /// The square that the wide form spans, as a sizer's scale; unset, it is what the badge draws.
    Ref<SceneObject> footprint;
    /// What must read: the caption, whose `NarrowScreenForm` gives its size in the compact form.
    Ref<SceneObject> caption;
    /// The square that the compact form spans, as a sizer's scale, in the badge's own units.
    Ref<SceneObject> compactFootprint;
    /// The badge's tap, which the compact form widens to the whole of its footprint.
    Ref<platform::TouchArea> touch;

    /// The scale given to the badge; 1 where it stands as placed.
    float fitScale() const { return scale; }
    bool isCompact() const { return compact; }

protected:
    void update() override;

private:
    /// The scale beside the reels that keeps the badge clear of their frame; 1 where it already is.
    std::optional<float> besideTheReels(float gapPixels, float pixelsPerUnit);
    /// The band above the reels at that side of the title, clear of the frame's corner ornaments; none without room.
    std::optional<Bounds> bandAboveTheFrame(float gapPixels, bool isRight) const;
    /// Whether a tag of the spin panel stands where the wide form hangs beside the reels.
    bool isWideFormCovered() const;
    /// How large a room holds the compact form, against its footprint; 0 where it cannot.
    float holdsCompactForm(const Bounds& room) const;
    /// How tall the caption prints in the wide form at the badge's scale 1, in the parent's units.
    std::optional<float> captionUnits(float pixelsPerUnit);
    void takeCompactForm(bool isCompact);

    /// Where the badge hangs and its size there, taken at its first frame, once the panel has placed it.
    std::optional<Vec3> home;
    Vec3 homeScale = Vec3::one();
    float scale = 1;
    bool compact = false;
    List<Ref<NarrowScreenForm>> forms;
    Vec3 wideTouchCenter;
    Vec3 wideTouchSize;
};

} // namespace casino
