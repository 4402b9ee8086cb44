#pragma once

namespace casino {

/// The records of reels that grow or shrink one by one.
struct IndependentReelExpansionMutation {
    struct IndependentReelExpansion {
        /// Counted from 0.
        int reelID = 0;
        int expandHeight = 0;
    };
};

} // namespace casino
