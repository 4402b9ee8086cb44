#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

class VIPNewIcon;

/// Chooses between the plain VIP badge and the shared program's badge, and shows a level on the chosen one.
class VIPIconHandler : public Component {
public:
    static void describe(Description<VIPIconHandler>& type);

    /// A level that the ladder lacks hides the badge.
    void setLevel(int vipLevel);
    void setToPlayerLevel();

    bool shouldSetToPlayerLevel = false;
    Ref<VIPNewIcon> vipIcon;
    Ref<VIPNewIcon> linkedVipIcon;
    Ref<VIPNewIcon> activeIcon;

protected:
    void onCreate() override;
};

} // namespace casino
