#pragma once

#include "slots/modules/transitions/BonusGameAnimatedTransition.h"

namespace casino {

/// An animated transition that, as it begins, switches to the portal music and turns the bonus symbols in view into
/// another symbol.
class ZediRizOzu01AnimatedTransitionModule : public BonusGameAnimatedTransition {
public:
    static void describe(Description<ZediRizOzu01AnimatedTransitionModule>& type);

    static constexpr const char* BONUS_PORTAL_BG_MUSIC_KEY = "bonus_portal_bg";

    /// Switches the music and changes the symbols before the animated transition's first step.
    Routine doTransition() override;

    std::string MUTATED_BN_SYMBOL_NAME;
};

} // namespace casino
