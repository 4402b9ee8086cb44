#pragma once

#include "platform/base/DataNode.h"
#include "tests/support/SceneTest.h"

#include <string>

namespace casino {

/// The stand-in's tables for a race of a week on a theme, in which every spin moves the token one stop.
inline platform::DataNode raceTables(const std::string& theme = "vault", const std::string& extraRules = "")
{
    return platform::DataNode::parse(R"({"settings": {"levels": {"max_level": 1},
        "race_to_riches": {"spins_per_token": 1)"
        + extraRules + R"(}},
        "login": {"exp_variants": {"mvlm_quest_race_to_riches": {"variant": 2}}},
        "live_data": {"QUESTS_CURRENT_ACTIVE_QUEST": "race_to_riches", "QUESTS_DYNAMIC_THEME": ")"
        + theme + R"(", "QUESTS_ACTIVE_QUEST_START_DATE": 1, "QUESTS_ACTIVE_QUEST_END_DATE": )"
        + std::to_string(static_cast<int64_t>(SceneTest::unixStart) + 7 * 86400) + "}}");
}

} // namespace casino
