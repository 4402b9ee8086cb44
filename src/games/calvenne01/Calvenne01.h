#pragma once

#include "slots/games/layered/SlidingTransitionBaseGame.h"

namespace casino {

class SlotSymbol;

/// The pulley works' base game. A bonus lights its bonus symbols and turns each symbol that has one to its acquired
/// look; free spins then come in behind the reel-less beach sliding across, and the scenery comes back only after
/// that transition.
class Calvenne01 : public SlidingTransitionBaseGame {
public:
    static constexpr float TRANSITION_SLIDE_TIME = 2.1f;
    static constexpr float WING_EXPAND_TIME = 1.575f;
    static constexpr const char* FREESPIN_BONUS_SOUND = "SymbolBonusBN1SurfCalvenne01";
    static constexpr const char* OTHER_BONUS_SOUND = "SymbolBonusBN2CameraCalvenne01";
    static constexpr const char* INTRO_MUSIC = "IntroFreeSpinCalvenne01";
    static constexpr const char* FREESPIN_MUSIC = "FreespinCalvenne01";
    static constexpr const char* ACQUIRED_SUFFIX = "_Acquired";

    static void describe(Description<Calvenne01>& type);

    Calvenne01();
    Routine playBonusAcquiredEffects() override;

    Routine playBNAnimation();
    void onBonusSymbolAnimationDone(Shared<SlotSymbol> sender);

    int numFinishedBonusSymbolAnims = 0;
    int numStartedBonusSymbolAnims = 0;
    bool didFreeSpinTransition = false;

protected:
    void onCreate() override;
    void afterBonusEffects() override;
    void startTransition() override;
    bool shouldRestoreAfterBonus() override { return didFreeSpinTransition; }
    void afterRestore() override { didFreeSpinTransition = false; }
};

} // namespace casino
