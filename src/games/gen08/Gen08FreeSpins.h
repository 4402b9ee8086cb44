#pragma once

#include "games/gen08/Gen08.h"
#include "games/gen08/Gen08Game.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The candy machine's free spins: the base game's three features on taller middle reels, on the same road through
/// a spin (Gen08Game), with the free-spin music to come back to.
class Gen08FreeSpins : public Gen08Game<FreeSpinGame> {
public:
    static void describe(Description<Gen08FreeSpins>& type);

    static constexpr const char* BACKGROUND_MUSIC_SOUND_KEY = "freespin";
    static constexpr float BACKGROUND_MUSIC_FADEOUT = 2.0f;

protected:
    void onDestroy() override;
    void switchBackToNormalBkgMusic() override;
};

} // namespace casino
