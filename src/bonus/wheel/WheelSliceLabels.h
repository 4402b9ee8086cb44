#pragma once

#include "platform/math/Vector.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// Gives the prizes written on a wheel's slices one size: the one at which the longest figure that the wheel can show
/// fits its slice at the highest bet that the player can choose. So no prize reads smaller than a lesser one beside
/// it, and the wheel reads at any bet as it does at the highest. A prize that stands as a row as the wheel turns keeps
/// within its slice.
class WheelSliceLabels : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<WheelSliceLabels>& type);

    /// The text, on one line, that keeps room for the longest that any of `texts` may come to at `betRatio` times the
    /// bet that they were written at: a figure, written a character a line or not, grows with the bet, and its room is
    /// its digits at their widest, grouped as it is grouped; any other text keeps room for as many digits as it has
    /// characters.
    static std::string roomAtBet(const List<std::string>& texts, double betRatio);
    /// `room` written a character a line, or on one line as it is.
    static std::string roomFor(const std::string& room, bool isColumn);

    /// How many times the bet played the highest bet that the player can choose is; 1 away from a machine.
    static double highestBetRatio();

    /// How far the level line through `middle` runs from it, either way, before it leaves the slice between the rays
    /// from `hub` at the angles `from` and `to` (radians, counterclockwise from the screen's right); the nearer side.
    static float roomAcross(Vec2 hub, Vec2 middle, float from, float to);

protected:
    void update() override;

private:
    /// A prize that stands as a row across the screen may run wider than its slice at that lean, into the prizes
    /// beside it: it is lowered, as it turns, to what the slice has room for.
    void fitRowsToTheirSlices();

    /// The share of its slice's room that a row may take, leaving the rest between it and its neighbours.
    static constexpr float ROW_ROOM_SHARE = 0.92f;

    List<Ref<Label>> labels;
    /// Off for a wheel whose figures stand as they are at any bet, the bet multiplying the win as a step of its own.
    bool figuresFollowTheBet = true;

    List<std::string> written;
    double writtenAtRatio = 0;
};

} // namespace casino
