/*
 * Builds rewards from JSON entries and files them by milestone in a shared table, where the first
 * entry for a milestone stays.
 */
#include "features/quests/QuestReward.h"

#include "core/json/JSON.h"

namespace casino {

REGISTER_RESET(QuestReward);

void QuestReward::add(const JSON& json)
{
    const auto reward = makeShared<QuestReward>();
    reward->milestone = json.getInt("milestone");
    reward->type = json.getString("quest_reward_type");
    reward->paytable = json.getString("quest_reward_paytable");
    if (!all.contains(reward->milestone))
        all.add(reward->milestone, reward);
}

} // namespace casino
