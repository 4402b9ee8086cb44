#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells which experiments the player is in.
class ExperimentWrapper {
public:
    // TODO(experiments): ask the manager. Until then these members answer as an inactive feature would.
    struct LikelyToLapseExperiment {
        static bool isInExperiment() { return false; }
    };
    struct DailyChallengeQuest {
        static bool isInExperiment() { return false; }
    };
    struct DailyChallengeQuest2 {
        static bool isInExperiment() { return false; }
    };
    struct PathToRichesQuest {
        static bool isInExperiment() { return false; }
    };
    struct RaceToRichesQuest {
        static bool isInExperiment() { return false; }
    };
    struct UnlockAllGames {
        static bool isInExperiment() { return false; }
    };
};

} // namespace casino
