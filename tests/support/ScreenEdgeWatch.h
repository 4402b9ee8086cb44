#pragma once

#include "tests/support/ScreenWatch.h"

#include <optional>

namespace casino {

/// Looks every few frames at the pieces that a player reads, a label, a rich text or a picture of the size of a
/// meter, a counter, a button or a pick, and keeps each place once where one that shows on the screen is cut by the
/// window's edge. What is meant to bleed past the edge goes unjudged: a picture as large as half the window, as a
/// backdrop, a frame or a curtain is; a soft light, glow or rays; and whatever stands under an object that its template
/// tags "Bleeds".
class ScreenEdgeWatch : public ScreenWatch {
public:
    /// The tag of an object whose pictures are meant to pass the window's edge, as a decoration at its side.
    static constexpr const char* BLEEDS = "Bleeds";

protected:
    void lookAtScreen() override;

private:
    /// The world box as far as the panels above the object let it show; none where they clip all of it.
    static std::optional<Bounds> unclipped(const Ref<SceneObject>& object, Bounds world);
};

} // namespace casino
