#pragma once

#include "slots/modules/multipliers/MultiplierReelAnimationModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SlotBaseGame;

/// A character's state for a symbol landing on the multiplier reel.
struct SallyAnimationInfo {
    static void describe(Description<SallyAnimationInfo>& type);

    std::string symbolName;
    std::string animationName;
};

/// The multiplier reel of a machine with a character beside the reels, who spins along with each spin and reacts to
/// the landed multiplier before going back to idle.
class ZuvarIdiziMultiplierReelModule : public MultiplierReelAnimationModule {
public:
    static void describe(Description<ZuvarIdiziMultiplierReelModule>& type);

    bool needsToExecuteOnPreSpin() override { return !spinAnim.empty(); }
    Routine executeOnPreSpin() override;
    Routine executeOnReelsStoppedCallback() override;
    Routine executePlayBonusAcquiredEffectsOverride() override;

    Routine playCharacterAnimation(Shared<SlotSymbol> symbol);
    Routine playAnimationAndReturnToIdle(std::string animationName);

    static inline const std::string BONUS_SYMBOL = "BN";

protected:
    void onCreate() override;

    Ref<Animator> character;
    std::string spinAnim;
    std::string idleAnim;
    List<SallyAnimationInfo> charaterAnimationInfo;
    OrderedMap<std::string, std::string> symbolToAnim;
    Ref<SlotBaseGame> baseReelGame;
    float SPIN_ANIM_LENGTH_OVERRIDE = 1;
    float PRE_BONUS_WAIT = 1;
};

} // namespace casino
