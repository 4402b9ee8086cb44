#pragma once

#include "tests/support/ScreenWatch.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace casino {

/// Looks every few frames at the pieces that a player reads, a label, a rich text or a picture of the size of a
/// meter, a counter, a button or a pick, and keeps each place once where one that shows on the screen is cut by the
/// window's edge, or where one stands still wholly past the edge, opaque, and never shows while it is watched, as a
/// meter pushed out of the window does; that is told as the faults are taken, since a piece waiting there may yet
/// slide in. What is meant to bleed past the edge goes unjudged: a picture as large as half the window, as a backdrop,
/// a frame or a curtain is; a soft light, glow or rays; and whatever stands under an object that its template tags
/// "Bleeds", or, off the screen, "Parked". A piece that slides across the edge, in or out, as a panel rising from under
/// the window does, is judged where it comes to stand: only the looks at which it is cut by as much as at the look
/// before count towards its second.
class ScreenEdgeWatch : public ScreenWatch {
public:
    /// The tag of an object whose pictures are meant to pass the window's edge, as a decoration at its side.
    static constexpr const char* BLEEDS = "Bleeds";
    /// The tag of an object that waits wholly off the screen, shown, until the game slides it in on its cue, as a
    /// board that comes down for its feature does; a play that never gives the cue leaves it there.
    static constexpr const char* PARKED = "Parked";

protected:
    void lookAtScreen() override;
    void lookBack() override;

private:
    /// How far each piece passed the left, right, bottom and top edges at the last look, by its place.
    std::map<std::string, std::array<float, 4>> lastPast;

    /// The world box as far as the panels above the object let it show; none where they clip all of it.
    static std::optional<Bounds> unclipped(const Ref<SceneObject>& object, Bounds world);
    /// Keeps what a piece drawn wholly off the screen, near the edge, shows by standing still there.
    void judgeOffScreen(const std::string& place, const Bounds& drawn, const Rect& viewport);

    /// Where each piece wholly off the screen was drawn at this look and at the one before.
    std::map<std::string, Bounds> offScreenNow;
    std::map<std::string, Bounds> offScreenBefore;
    /// For how many looks running each piece off the screen has stood still there.
    std::map<std::string, int> stillLooks;
    /// What each piece that stood still off the screen for a second would be at fault for, and the pieces that showed
    /// on the screen: one parked off the screen slides in later or was slid out, and only one that never showed while
    /// it was watched was pushed out of the window.
    std::map<std::string, std::string> standingOff;
    std::set<std::string> shown;
};

} // namespace casino
