/*
 * Holds a challenge and its award as plain data, and derives the locked or current state from the
 * path's shared index on each call.
 */
#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// One challenge on the path to riches, with its award.
class PTRNodeInfo {
public:
    PTRNodeInfo() = default;

    PTRNodeInfo(const JSON& node, int index);
    bool isLockedChallenge() const;
    bool isCurrentChallenge() const;
    std::string getNodeRewardDescription(bool getLongDescription) const;

    std::string gameKey;
    std::string gameName;
    std::string challengeTask;
    int challengeAmount = 0;
    std::string challengeDescription;
    std::string awardType;
    int awardValue = 0;
    // Not filled by the JSON constructor; the final wheel labels and finds its wedges by it.
    int awardMultiplier = 0;
    std::string bonusGameSlotKey;
    std::string bonusGameKey;
    int nodeIndex = 0;

private:
    // Empty for an unknown award type, which getNodeRewardDescription reports as an error.
    std::string prizeText() const;
};

} // namespace casino
