#pragma once

#include "core/Prelude.h"

namespace casino {

/// What a banner portal sounds like. A few machines have sounds of their own in place of the mapped ones.
class PortalSounds {
public:
    static void playOpening(float voiceDelay);
    static void playPick(bool isChallenge);
    static void playOtherReveal();
};

} // namespace casino
