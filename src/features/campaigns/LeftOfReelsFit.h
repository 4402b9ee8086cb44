#pragma once

#include "platform/base/List.h"
#include "platform/math/Bounds.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace casino {

class NarrowScreenForm;

/// Keeps a piece that a machine shows left of its reels clear of the strip that the spin panel's tags at that side
/// make way for, such as the opened tournament strip. The piece has a wide form beside the reels and a compact one in
/// the band above them (its `NarrowScreenForm`s): while that strip stands in the wide form's side of the screen, the
/// compact form shows on a wide screen too; where the strip reaches up over the compact form, as it does opened on a
/// 4:3 screen, the compact form moves to the band right of the machine's title, as much smaller as that band needs.
/// The tags at the left keep clear of the compact form wherever it stands.
class LeftOfReelsFit : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<LeftOfReelsFit>& type);

    /// Kept between the compact form and the band's edges, in pixels.
    float gapPixels = 8;
    /// The band right of the title shrinks the compact form no further than this, so that its words stay legible;
    /// where it would, the form stays where it is.
    float smallest = 0.7f;
    /// What the wide form covers, and what the compact one covers, each the square that its own scale spans.
    Ref<SceneObject> footprint;
    Ref<SceneObject> compactFootprint;
    /// The parts that carry the compact form across to the right, each with a `NarrowScreenForm` that gives its place.
    List<Ref<SceneObject>> movedParts;
    /// A label that the compact form, standing left of the title, shows in the band right of it, at the place that the
    /// `NarrowScreenForm` of the part holding it gives; it shows there only where its words fit the band whole, and not
    /// at all while the compact form itself stands right of the title.
    Ref<SceneObject> besideTheTitle;

    /// Whether the compact form stands right of the title, clear of the strip.
    bool isRightOfTheTitle() const { return rightOfTheTitle; }

protected:
    void update() override;

private:
    /// Whether the strip stands in the side of the screen that the wide form takes.
    bool coversTheWideForm(const Bounds& cover) const;
    /// Moves the compact form into the band right of the title where that holds it legibly; whether it did.
    bool moveRightOfTheTitle(const Bounds& row);
    /// Shows the part beside the title where the compact form leaves it room there, and in the wide form.
    void showBesideTheTitle(bool isCompact);

    List<Ref<NarrowScreenForm>> forms;
    bool rightOfTheTitle = false;
};

} // namespace casino
