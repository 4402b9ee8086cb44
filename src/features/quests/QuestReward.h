#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// What one milestone of a classic quest pays.
class QuestReward {
public:
    /// Enters the reward under its milestone, unless that has one already.
    static void add(const JSON& json);

    static Shared<QuestReward> find(int milestone) { return all.valueOr(milestone); }
    static int sortByMilestone(const QuestReward& a, const QuestReward& b) { return a.milestone - b.milestone; }
    static void resetStaticClassData() { all.clear(); }

    static inline OrderedMap<int, Shared<QuestReward>> all;

    int milestone = 0;
    std::string type;
    std::string paytable;
};

} // namespace casino
