#pragma once

#include "core/Prelude.h"
#include "features/quests/Quest.h"

namespace casino {

class PTRNodeInfo;
class JSON;

/// The board-game quest.
class PathToRiches : public Quest {
public:
    // TODO(quests): run the quest. Until then these members answer as an inactive feature would.
    PathToRiches(const std::string& keyName, int endDate) {}
    void setConfiguration(const Shared<JSON>& data) {}
    static bool allChallengesComplete() { return false; }
    static Shared<PTRNodeInfo> getCurrentNodeInfo() { return nullptr; }
    static void completeMilestoneEvent() {}
};

} // namespace casino
