#pragma once

#include "platform/math/Bounds.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/widgets/Pivot.h"

#include <functional>
#include <optional>

namespace platform {
class Anchor;
class Camera;
} // namespace platform

namespace casino {

/// Keeps a themed machine's goals off its reels. Where the screen leaves room beside the reels they stand there, as
/// their anchor places them; on a narrower screen they move up into the band between the top bar and the reels, at
/// the right, made as much smaller as that band needs.
class ThemedSidebarFit : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ThemedSidebarFit>& type);

    /// The top bar's height, and the gap kept to the reels and to the screen's edges, in the units of the parent. The
    /// goals may reach as far as the gap over the rim around the reels and still count as beside them.
    float topBarHeight = 150;
    float gap = 10;

    bool isInTopBand() const { return inTopBand; }
    /// The scale given to the goals in the band; 1 beside the reels.
    float fitScale() const { return scale; }

    /// The screen rectangle, in pixels from the bottom left, of the object as the first camera that draws it shows it;
    /// none when no camera draws it.
    static std::optional<Bounds> screenRectOf(const Ref<SceneObject>& object);
    /// The screen rectangle of the rim around the reels of the game on screen; none without one.
    static std::optional<Bounds> reelsOnScreen();
    /// The screen rectangle of the rim and of the ornaments that stand on its corners, which reach past it.
    static std::optional<Bounds> frameOnScreen();
    /// The screen rectangle of each ornament on the rim, one by one; none where the rim has none.
    static List<Bounds> frameOrnamentsOnScreen();
    /// The room beside the reels at one side, from the screen's edge to their rim and as high as the rim between the
    /// ornaments on its corners at that side; none without a rim.
    static std::optional<Bounds> roomBesideTheReels(bool isRight);
    /// How many pixels one unit of the object's parent takes on the screen, as the first camera that draws the object
    /// shows it; none when no camera draws it.
    static std::optional<float> pixelsPerParentUnit(const Ref<SceneObject>& object);
    /// The square that the object's own scale spans around its position, on the screen as the first camera that draws
    /// it shows it: the footprint of a sizer, which draws nothing itself.
    static std::optional<Bounds> screenRectOfScale(const Ref<SceneObject>& object);

    /// The box around the letters of the texts on and under the object, on the screen as the first camera that draws
    /// it shows them; none when it prints nothing or no camera draws it.
    static std::optional<Bounds> printedOnScreen(const Ref<SceneObject>& object);

    /// Stands an object that hangs right of the reels whole on the screen, where it shows largest: in the room between
    /// their rim and the screen's right edge, `gapPixels` from each, as much smaller as the room needs, down to
    /// `smallest`, in the middle of the room, with the top of what `shown` measures kept where it hangs; or, where a
    /// squarer screen leaves that room too narrow, in the band between the top bar and the reels, right of the
    /// machine's title, at the band's right end, or left of the title at its left end where the spin panel's badge
    /// stands right of it. The object is put back at its home first, so that each call measures
    /// the screen as it is now; it stays there where nothing can be measured.
    static void fitRightOfReels(const Ref<Transform>& object, Vec3 homePosition, Vec3 homeScale,
        const std::function<std::optional<Bounds>()>& shown, float gapPixels, float smallest);
    /// The band between the top bar's foot and the rim around the reels of the game on screen, right of its title,
    /// `gapPixels` inside each edge; none without reels or a top bar, or where the band has no room.
    static std::optional<Bounds> bandRightOfTheTitle(float gapPixels);
    /// The same band left of the title.
    static std::optional<Bounds> bandLeftOfTheTitle(float gapPixels);

protected:
    void onCreate() override;
    void update() override;

private:
    static std::optional<Bounds> bandBesideTheTitle(float gapPixels, bool isRight);
    /// Whether the spin panel's badge stands in its compact form within the band.
    static bool isBadgeIn(const Bounds& band);
    void placeBesideTheReels();
    /// `ownPoint` is where the object's own position shows, in pixels like the two boxes.
    void placeInTheTopBand(const Bounds& reels, const Bounds& goals, Vec3 ownPoint, float pixelsPerUnit);

    Ref<Anchor> anchor;
    Pivot authoredSide = Pivot::Right;
    Vec2 authoredOffset;
    Vec3 authoredScale = Vec3::one();
    bool inTopBand = false;
    float scale = 1;
};

} // namespace casino
