#pragma once

#include "platform/base/EnumNames.h"
#include "slots/games/FreeSpinGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The three free spins of the castle machine, one to each template: each has its music and wings, and an intro.
class Gen20FreeSpins : public FreeSpinGame {
public:
    enum class Gen20FSVersion { ARCHERY, CARAVAN, CASTLE };

    static void describe(Description<Gen20FreeSpins>& type);

    void initFreespins() override;
    Routine playIntroAnimation() override;

    /// The variant's music key, before the sound map, and the free-spin wings that it asks for (0 for none).
    static const char* musicKeyOf(Gen20FSVersion version);
    static int wingVariantOf(Gen20FSVersion version);

    Ref<Animator> transitionAnimator;
    std::string transitionAnimationName = "exit";
    float transitionAnimationLength = 2;
    Gen20FSVersion freespinsGameVersion = Gen20FSVersion::ARCHERY;
};

ENUM_NAMES(Gen20FreeSpins::Gen20FSVersion, ARCHERY, CARAVAN, CASTLE);

} // namespace casino
