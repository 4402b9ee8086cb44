#pragma once

#include "bonus/modular/WheelGameModule.h"

namespace platform {
class Animator;
}

namespace casino {

/// Highlights the symbol of the slice that the wheel stops on, when that slice leads into another bonus.
class WheelGameProgressiveSymbolSlicesModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameProgressiveSymbolSlicesModule>& type);

    /// Which animator shows the bonus game of that name.
    struct SymbolMapping {
        static void describe(Description<SymbolMapping>& type);

        std::string pickemName;
        Ref<Animator> animator;
    };

    bool needsToExecuteOnSpinComplete() override;
    Routine executeOnSpinComplete() override;
    static Ref<Animator> findAnimatorForBonusGame(std::string targetGameName, List<SymbolMapping> targetMappings);

    std::string HIGHLIGHT_ANIM_NAME = "anim";
    List<SymbolMapping> wheelSymbolMappings;
    Ref<Animator> wheelWedgeCelebrationAnimator;
    std::string WHEEL_WEDGE_CELEBRATION_ANIM_NAME = "anim";
};

} // namespace casino
