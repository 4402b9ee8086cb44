#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Lays its children, one a slice in order, over the window of a drum that turns by its texture's offset, so that
/// the values and icons on the slices turn with the drum. It reads the offset from the renderer on its own object.
class DrumSlices : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DrumSlices>& type);

    /// Where slice `slice` of `count` stands across a window showing `visible` of the texture, from -0.5 at its left
    /// edge to 0.5 at its right, when the texture's offset is `offset`.
    static float placeOf(int slice, int count, float offset, float visible);

protected:
    void lateUpdate() override;

private:
    float width = 1000;
    /// How much of the texture's width the window shows.
    float visible = 0.375f;
};

} // namespace casino
