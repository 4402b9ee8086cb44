#pragma once

#include "games/farrowyn01/Farrowyn01.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The bomber machine's free spins: each spin's own strike, flown by the base game's routine with its pool of bombs,
/// under a sky of their own planes.
class Farrowyn01FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Farrowyn01FreeSpins>& type);

    static constexpr const char* AMBIENT_AIRPLANE_ANIM_STATE_1 = "Farro01_FreeSpin_airplane_Animation_01";

    void initFreespins() override;
    void reelsStoppedCallback() override;
    void setRandomAmbientPlaneTime();

    Ref<Animator> ambientAirplaneAnimator;
    Farrowyn01::AmbientPlane ambientPlane;
    Ref<Animator> twBomberFlyOverAnimator;
    Ref<SceneObject> bombDropTemplate;

protected:
    void update() override;
    void onDestroy() override;
};

} // namespace casino
