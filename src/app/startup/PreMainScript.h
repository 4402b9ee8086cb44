#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Turns the session's plumbing once a frame, before the game's own components: actions, touches and the remote log.
class PreMainScript : public RuxoCoroutineBehaviour {
private:
    void onCreate() override;
    void update() override;
    int updateOrder() const override { return -100; }
};

} // namespace casino
