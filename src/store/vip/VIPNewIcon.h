#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class VIPLevel;

/// The badge of a VIP level.
class VIPNewIcon : public RuxoCoroutineBehaviour {
public:
    // TODO(vip): the badge does not change.
    void setLevel(int level) {}
    void setLevel(const Shared<VIPLevel>& vipLevel) {}
};

} // namespace casino
