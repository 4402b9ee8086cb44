#pragma once

#include "tests/support/ScreenWatch.h"

#include <map>
#include <optional>
#include <set>

namespace casino {

/// Reads the figures that a bonus shows, every few frames, as a player would: the credits, multipliers and spins that
/// its picks reveal. It keeps each place once where a figure that revealed something reads nothing of it later while
/// it still shows ("+2X" turned to "0"), where a multiplier of 0 shows, and where what a pick adds ("+500", "+2X",
/// "+3 SPINS"), standing as it first showed, is no amount that the bonus's outcome or its pay table holds at the bet
/// played. Ladders, pools and meters, which show what may be won or what has been, are no pick's reveal. Free spins,
/// whose counters count down to 0 as they should, are left to their own watch.
class RevealWatch : public ScreenWatch {
protected:
    void lookAtScreen() override;

private:
    /// What a place showed first, whether it has changed since, and the marked reveal that it showed last, if any.
    struct Read {
        double first = 0;
        std::optional<std::pair<double, std::string>> lost;
        bool hasChanged = false;
    };
    std::map<std::string, Read> reads;
    /// The figures that the bonus's outcome and pay table hold, as written there.
    std::set<double> held;
    std::string heldFor;
};

} // namespace casino
