#pragma once

#include "platform/base/DataNode.h"

namespace casino {

/// What the stand-in's tables are for a test that wants a quiet game: the live features and the live calendar's
/// events off, and the messages of the day at the limits that the tests were written against, so that a test of one
/// thing meets nothing that it did not ask for. A test switches a feature on again over these, as it would over the
/// defaults.
inline platform::DataNode quietTables()
{
    return platform::DataNode::parse(R"({
        "settings": {
            "charms": {"enabled": false, "starting": null},
            "rewards": {
                "feed": {"enabled": false},
                "grant": {"enabled": false, "grants": []},
                "watch_to_earn": {"enabled": false}
            },
            "reactivate_friend": {"enabled": false},
            "calendar": {"enabled": false},
            "daily_race": {"enabled": false},
            "tournaments": {"enabled": false},
            "likely_to_lapse": {"enabled": false, "away_days": null},
            "player_love_week": {"away_days": null}
        },
        "login": {
            "irka": {
                "super_streak": {"enabled": "false"},
                "w2e_main": {"enabled": "false"},
                "tournaments": {"enabled": "false"},
                "quest_path_to_riches": {"enabled": "false"},
                "quest_daily_challenge_lite2": {"enabled": "false"}
            },
            "braq": {"1": {"54": {"enabled": false}}},
            "exp_variants": {"mvlm_quest_race_to_riches": {"variant": 0}},
            "quests": {"path_to_riches": null, "daily_challenge": null}
        },
        "live_data": {
            "W2E_USE_IRKA_AS_SOURCE": false,
            "MOTD_LIMIT_APP_ENTRY": 2, "MOTD_LIMIT_RTL_SESSION": 3, "MOTD_LIMIT_RTL_EVENT": 1
        }
    })");
}

} // namespace casino
