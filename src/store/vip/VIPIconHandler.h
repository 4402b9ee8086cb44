#pragma once

#include "platform/scene/Component.h"

namespace casino {

/// Switches the VIP badge between the plain and the linked program's branding.
class VIPIconHandler : public Component {
public:
    // TODO(vip): show the player's level on the badge; until then the badge keeps its template look.
    void setToPlayerLevel() {}
};

} // namespace casino
