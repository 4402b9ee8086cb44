#pragma once

#include "games/osa01/Osa01Game.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The film machine's free spins: the base game's three features on taller middle reels, on the same road through a
/// spin (Osa01Game), with the free-spin music to come back to. Its monkey starts hidden in its template.
class Osa01FreeSpins : public Osa01Game<FreeSpinGame> {
public:
    static void describe(Description<Osa01FreeSpins>& type);

    static constexpr float WAIT_AND_SHOW_RUBY_SLIPPER_TIME = 1.0f;
    static constexpr const char* BACKGROUND_MUSIC_SOUND_KEY = "freespin";

protected:
    void switchBackToNormalBkgMusic() override;
};

} // namespace casino
