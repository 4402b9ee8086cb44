#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// Gives the prizes written on a wheel's slices one size: the one at which the longest figure that the wheel can show
/// fits its slice at the highest bet that the player can choose. So no prize reads smaller than a lesser one beside
/// it, and the wheel reads at any bet as it does at the highest.
class WheelSliceLabels : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<WheelSliceLabels>& type);

    /// How many characters the longest of `texts` may come to at `betRatio` times the bet that they were written at: a
    /// figure, written a character a line or not, with or without its separators, grows with the bet; any other text
    /// stays as long as it is.
    static int longestAtBet(const List<std::string>& texts, double betRatio);
    /// A text of the widest digit that stands for any of so many characters, in a column or on one line.
    static std::string roomFor(int characters, bool isColumn);

    /// How many times the bet played the highest bet that the player can choose is; 1 away from a machine.
    static double highestBetRatio();

protected:
    void update() override;

private:
    List<Ref<Label>> labels;
    /// Off for a wheel whose figures stand as they are at any bet, the bet multiplying the win as a step of its own.
    bool figuresFollowTheBet = true;

    List<std::string> written;
    double writtenAtRatio = 0;
};

} // namespace casino
