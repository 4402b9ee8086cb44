#pragma once

#include "games/duzurudu01/Duzurudu01.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The desert machine's free spins: each spin's own wilds, brought by the base game's genie sweep.
class Duzurudu01FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Duzurudu01FreeSpins>& type);

    void initFreespins() override;
    void reelsStoppedCallback() override;

    Duzurudu01::DuzuruduInfo duzuruduInfo;
    Ref<SceneObject> revealTemplate;
};

} // namespace casino
