#pragma once

#include "platform/math/Vector.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
}

namespace casino {

class ReelLayer;

/// Makes the second layer of a machine of independent cells a layer of mega reels, and presents each spin's block while
/// the reels slide: a sound, a fire effect of the block's size and a short blink of the layer.
class IndependentReelMegaSymbolsModule : public SlotModule {
public:
    static constexpr const char* MEGA_SYMBOL_INIT_MAPPING = "mega_reel_init";

    static void describe(Description<IndependentReelMegaSymbolsModule>& type);

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnReelsSlidingCallback() override { return true; }
    Routine executeOnReelsSlidingCallback() override;

    Ref<Animator> megaReelFire2x2;
    Ref<Animator> megaReelFire3x3;
    std::string MEGA_2X2_ANIMATION;
    std::string MEGA_3X3_ANIMATION;
    Vec3 MEGA_2X2_SCALE = Vec3::one() * 2;
    Vec3 MEGA_3X3_SCALE = Vec3::one() * 3;
    Vec3 MEGA_2X2_OFFSET;
    Vec3 MEGA_3X3_OFFSET;
    /// The engine's, taken at the first spin.
    List<Shared<ReelLayer>> reelLayers;

private:
    bool hasTakenLayers = false;
};

} // namespace casino
