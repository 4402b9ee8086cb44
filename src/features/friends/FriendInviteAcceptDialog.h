#pragma once

#include "core/Prelude.h"

namespace casino {

/// Tells that a friend has accepted an invitation.
class FriendInviteAcceptDialog {
public:
    // TODO(friends): not built yet; these members answer as an inactive feature would.
    static void registerEventDelegates() {}
};

} // namespace casino
