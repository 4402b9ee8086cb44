#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class FacebookMember;

/// One racer's row on the daily race's leaderboard.
class DailyRacePanel : public RuxoCoroutineBehaviour {
public:
    // TODO(races): show the racer. Until then the row stays as its template made it.
    void init(const Shared<FacebookMember>& member, int rank) {}
};

} // namespace casino
