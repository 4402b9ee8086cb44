#pragma once

#include "slots/modules/ambient/AmbientEffectModule.h"

namespace casino {

/// An ambient effect that plays one of its states, drawn at random, each time it comes back.
class AmbientMultipleAnimationsEffectModule : public AmbientEffectModule {
public:
    static void describe(Description<AmbientMultipleAnimationsEffectModule>& type);

    Routine animationCallback() override;

protected:
    List<std::string> ambientAnimations;
};

} // namespace casino
