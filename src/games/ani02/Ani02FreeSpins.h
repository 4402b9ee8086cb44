#pragma once

#include "games/ani02/Ani02.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The rhino machine's free spins: each spin's own stampede, run by the base game's routine, an intro voice, and the
/// birds flown off when the spins end.
class Ani02FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Ani02FreeSpins>& type);

    static constexpr const char* FREESPIN_INTRO_VO = "FreespinIntroVORhino";

    void initFreespins() override;
    void reelsStoppedCallback() override;
    void gameEnded() override;

    Ani02::RhinoInfo rhinoInfo;
    List<Ref<SceneObject>> objectsToShake;
    Ref<SceneObject> birdAnimation;
};

} // namespace casino
