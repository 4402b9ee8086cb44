#pragma once

namespace casino {

/// The kinds of rows in the inbox.
enum class InboxPanelType {
    NONE = -1,
    ACCEPT = 0,
    HELP = 1,
    INVITE = 2,
    RESULTS = 3,
    ASK_FOR_CREDITS = 4,
    THANKS_FOR_CREDITS = 5,
    CHARM = 6,
    COLLECT_INCENTIVE = 7,
};

} // namespace casino
