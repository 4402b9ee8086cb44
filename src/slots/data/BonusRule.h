#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// Says what one of a game's bonuses becomes when an outcome names it.
struct BonusRule {
    enum class Kind { Gifting, Challenge, Credit, Portal, Scatter };
    enum class Reader {
        None,
        FreeSpins,
        Pickem,
        Wheel,
        MegaWheel,
        BaseBonus,
        ThresholdLadder,
        WheelThenPickem,
        Crossword
    };
    enum class Store { Portal, Gifting, Challenge, ChallengeBonus, Scatter };

    /// The game's own rules, followed by a default one for each bonus of its catalogue that they leave out.
    static List<BonusRule> allOf(const Shared<JSON>& gameData);

    std::string bonusGame;
    Kind kind = Kind::Challenge;
    Reader reader = Reader::None;
    Store storeAs = Store::Challenge;
    bool multipleSliceWins = false;
    int roundStops = 0;
    bool childOutcomes = false;
    int extraInfo = 0;
    std::string summaryName;
    /// Applies even when an earlier rule has.
    bool also = false;
    /// Leaves alone a bonus that is won inside another.
    bool isOutermostOnly = false;
};

} // namespace casino
