#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
}

namespace casino {

class VIPLevel;

/// The badge of a VIP level.
class VIPNewIcon : public RuxoCoroutineBehaviour {
public:
    // TODO(vip): the badge does not change.
    void setLevel(int level) {}
    void setLevel(const Shared<VIPLevel>& vipLevel) {}
    // TODO(vip): the level's purchase bonus is never shown on the badge.
    Ref<RichText> purchasePercentLabel;
};

} // namespace casino
