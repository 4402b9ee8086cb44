#pragma once

#include "platform/base/DataNode.h"

namespace casino {

/// What the stand-in's tables are for a test that wants a quiet game: the live features off, and the messages of
/// the day at the limits that the tests were written against, so that a test of one thing meets nothing that it did
/// not ask for. A test switches a feature on again over these, as it would over the defaults.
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
            "reactivate_friend": {"enabled": false}
        },
        "login": {
            "irka": {"super_streak": {"enabled": "false"}, "w2e_main": {"enabled": "false"}},
            "braq": {"1": {"54": {"enabled": false}}}
        },
        "live_data": {
            "W2E_USE_IRKA_AS_SOURCE": false,
            "MOTD_LIMIT_APP_ENTRY": 2, "MOTD_LIMIT_RTL_SESSION": 3, "MOTD_LIMIT_RTL_EVENT": 1
        }
    })");
}

} // namespace casino
