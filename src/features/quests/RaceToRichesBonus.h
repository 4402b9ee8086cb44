#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The race to riches' own presentation of a daily bonus, which multiplies the win.
class RaceToRichesBonus : public RuxoCoroutineBehaviour {
public:
    // TODO(feature): the race to riches' daily bonus is not built; it answers as an inactive feature would.
    Routine play(int64_t score)
    {
        finalScore = score;
        co_return;
    }

    int64_t finalScore = 0;
};

} // namespace casino
