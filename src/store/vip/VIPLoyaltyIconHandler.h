#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Shows the plain VIP mark, or the shared program's mark while its branding is on.
class VIPLoyaltyIconHandler : public Component {
public:
    static void describe(Description<VIPLoyaltyIconHandler>& type);

    Ref<SceneObject> vipIcon;
    Ref<SceneObject> udIcon;

protected:
    void onCreate() override;
};

} // namespace casino
