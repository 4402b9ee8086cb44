#pragma once

#include "platform/base/List.h"
#include "platform/math/Bounds.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace casino {

/// Keeps a piece that a machine hangs right of its reels whole on the screen: on a squarer screen, where the room
/// between the reels' rim and the right edge is narrower than the piece, it stands smaller in the middle of that room,
/// its top kept where it hangs, or in the band above the reels beside the title where that shows it larger; the spin
/// panel's tags at that side move clear of it. A piece that has a compact form takes it where that shows it clearly
/// larger than the whole piece can show.
class RightOfReelsFit : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<RightOfReelsFit>& type);

    /// Kept between the piece and the reels' rim, and between it and the screen's edge, in pixels.
    float gapPixels = 8;
    /// A squarer screen shrinks the piece no further than this, so that its words stay legible.
    float smallest = 0.3f;
    /// What must show whole: the square that its own scale spans, as a sizer's, which draws nothing itself. Unset, it
    /// is what the piece draws.
    Ref<SceneObject> footprint;
    /// What the spin panel's tags keep clear of: those of these that show. Empty, it is what is fitted.
    List<Ref<SceneObject>> shownParts;
    /// The footprint of the piece's compact form, in which `hiddenInCompactForm` are hidden; unset, it has none.
    Ref<SceneObject> compactFootprint;
    List<Ref<SceneObject>> hiddenInCompactForm;

    /// What shows of the piece on the screen, in pixels from the bottom left: what the spin panel's tags keep clear of.
    std::optional<Bounds> shownOnScreen() const;
    bool isCompact() const { return compact; }

protected:
    void update() override;
    void onDestroy() override;

private:
    /// Fits the piece by what the footprint measures and gives the scale that it then stands at, against its home's.
    float fitBy(const Ref<SceneObject>& measured);
    void showCompactForm(bool show);

    /// Where the template hangs the piece, and its size there.
    std::optional<Vec3> home;
    Vec3 homeScale = Vec3::one();
    bool compact = false;
};

} // namespace casino
