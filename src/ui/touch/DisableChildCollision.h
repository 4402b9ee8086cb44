#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Each click switches the touch areas below its object: off the first time, then on, and so on.
class DisableChildCollision : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DisableChildCollision>& type);

    void OnClick() { disableColliders(); }

    void disableColliders();

private:
    bool enableFlag = false;
};

} // namespace casino
