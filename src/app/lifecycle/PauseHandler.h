#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Tells the app's parts, in a fixed order, that it has gone to the background or come back, and starts a new session
/// when it has been away too long.
class PauseHandler : public RuxoCoroutineBehaviour {
public:
    static Held<PauseHandler> instance();

    /// Fades a dimmer in and out, which makes a stubborn display draw again.
    static Routine cameraRefresher();

private:
    void onCreate() override;
    void onPause(bool isPaused) override;
    void onQuit() override;
};

} // namespace casino
