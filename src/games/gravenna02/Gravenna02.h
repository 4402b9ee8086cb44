#pragma once

#include "slots/games/layered/SlidingTransitionBaseGame.h"

namespace casino {

/// The gondola machine's base game. Its free spins come in behind the reel-less canal sliding across; the mist and
/// the jackpot's anchor stay away while they play, and the scenery comes back after every bonus.
class Gravenna02 : public SlidingTransitionBaseGame {
public:
    static constexpr float TRANSITION_SLIDE_TIME = 2.0f;
    static constexpr float WING_EXPAND_TIME = 1.5f;
    static constexpr const char* GRAVEYARD_BONUS_SOUND = "BonusSymbolAnimationGraveyardGN02";
    static constexpr const char* FREESPIN_BONUS_SOUND = "BonusSymbolAnimationFreespinGN02";
    static constexpr const char* INTRO_SOUND = "IntroFreeSpinGN02";
    static constexpr const char* FREESPIN_MUSIC = "FreespinGN02";

    static void describe(Description<Gravenna02>& type);

    Gravenna02();

    Ref<SceneObject> mist;

protected:
    void onCreate() override;
    void onOtherBonus() override;
    void beforeBonusEffects() override;
    void startTransition() override;
    void hideForFreeSpins() override;
    void showAfterBonus() override;
};

} // namespace casino
