#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Runs the routines that belong to no component, or must outlive theirs. It lasts as long as the app.
class RoutineRunner : public RuxoCoroutineBehaviour {
public:
    /// The start-up scene supplies it; without that scene it is made on first use.
    static Ref<RoutineRunner> instance();

protected:
    void onCreate() override;
};

} // namespace casino
